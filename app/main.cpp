// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"
#include "platform.h"
#include "programlook.h"
#include "speaker.h"
#include "uMain.h"
#include "uabout.h"
#include "windowzoom.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    CommandLine::AnswerHelp(argc, argv);
    TWindowZoom::TakeDesktopScaleBelowOne();
    // Read while the application connects to the desktop, done before the first text.
    std::future<void> fontsRead = Platform::StartReadingFonts();
    const std::unique_ptr<QApplication> app = Platform::ConnectToDesktop(argc, argv);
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
    Form1.FollowScreen();
    // Made hidden, before the main window's first show: making it seeds the random source, so
    // every draw of a game comes after the seeding.
    TAboutForm AboutForm(&Form1);
    Form1.SetAboutForm(&AboutForm);
    Form1.SetSpeaker(Speaker.get());
    Form1.SetColourMarks(commandLine.ColourMarks);
    // Every board on screen is a level in play; a browser asks only once the pupil has touched
    // the page.
    Platform::AskBeforeLeaving([&Form1] { return Form1.Game().LevelNum > 0; });

    Platform::ShowMainWindow(&Form1);
    return app->exec();
}
