// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "blockedcloserequests.h"
#include "commandline.h"
#include "platform.h"
#include "programlook.h"
#include "speaker.h"
#include "uMain.h"
#include "uabout.h"
#include "wholedialogs.h"
#include "windowzoom.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

#ifndef Q_OS_WIN
namespace {
// While the application connects to the desktop, Qt's own words about a missing display (and
// its advice to reinstall) are replaced by one line that tells a teacher what to do.
void ExplainMissingDisplay(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fputs(
            "timparo: no graphical desktop to show the game on. Start it from a desktop "
            "session, or on a virtual screen: xvfb-run -s '-screen 0 1280x1024x24' timparo\n",
            stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    // The platform plugins' notes on the failed connection precede the fatal message.
    if (QByteArray(context.category).startsWith("qt.qpa"))
        return;
    qInstallMessageHandler(nullptr);
    qt_message_output(type, context, text);
    qInstallMessageHandler(ExplainMissingDisplay);
}
} // namespace
#endif

int main(int argc, char *argv[])
{
    CommandLine::AnswerHelp(argc, argv);
    TWindowZoom::TakeDesktopScaleBelowOne();
    // Read while the application connects to the desktop, done before the first text.
    std::future<void> fontsRead = Platform::StartReadingFonts();
#ifdef Q_OS_WIN
    // Windows always has a desktop to show the window on.
    QApplication app(argc, argv);
#else
    qInstallMessageHandler(ExplainMissingDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(nullptr);
#endif
    fontsRead.wait();
    const TCommandLine commandLine = CommandLine::Read(QCoreApplication::arguments());
    // Ties the window to its menu entry on desktops that look for it (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.timparo.Timparo"));
    UseProgramFont();
    Platform::UseProgramIcon(ProgramIcon());

    // Outlives the window that speaks through it.
    const std::unique_ptr<TSpeaker> Speaker = Platform::MakeSpeaker();
    TForm1 Form1;
    // The window's zoom follows its screen and its state.
    new TWindowZoom(&Form1);
    // A close request made over the about window waits for it instead of being lost.
    TBlockedCloseRequests blockedCloseRequests(&Form1);
    // Made hidden, before the main window's first show: making it seeds the random source, so
    // every draw of a game comes after the seeding.
    TAboutForm AboutForm(&Form1);
    TWholeDialogs::Keep(&AboutForm);
    Form1.SetAboutForm(&AboutForm);
    Form1.SetSpeaker(Speaker.get());
    Form1.SetColourMarks(commandLine.ColourMarks);
    // Every board on screen is a level in play; a browser asks only once the pupil has touched
    // the page.
    Platform::AskBeforeLeaving([&Form1] { return Form1.Game().LevelNum > 0; });

    Platform::ShowMainWindow(&Form1);
    return app.exec();
}
