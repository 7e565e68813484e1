// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "blockedcloserequests.h"
#include "desktopspeaker.h"
#include "platform.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#ifdef TIMPARO_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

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

std::unique_ptr<QApplication> Platform::ConnectToDesktop(int &argc, char **argv)
{
#ifdef Q_OS_WIN
    // Windows always has a desktop to show the window on.
    return std::make_unique<QApplication>(argc, argv);
#else
    qInstallMessageHandler(ExplainMissingDisplay);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(nullptr);
    return app;
#endif
}

std::future<void> Platform::StartReadingFonts()
{
#ifdef TIMPARO_FONTCONFIG
    // Reading the configuration is what fontconfig's initialisation does, and what Qt's own
    // call to it would do later; that later call then finds it done.
    return std::async(std::launch::async, [] { FcInit(); });
#else
    // Windows: Qt asks the system for its fonts, and there is no configuration to read first.
    return std::async(std::launch::deferred, [] {});
#endif
}

std::unique_ptr<TSpeaker> Platform::MakeSpeaker()
{
    return std::make_unique<TDesktopSpeaker>();
}

void Platform::ShowMainWindow(QWidget *window)
{
    window->show();
    // A desktop without a window manager gives no window the keyboard until it is clicked, and
    // F1, F2, F3 and F11 would do nothing before that; one with a window manager focuses a new
    // window anyway. Qt asks for the focus once the window is on the screen.
    window->activateWindow();
}

bool Platform::ToggleFullScreen(QWidget *window)
{
    // Maximised before full screen, maximised after it.
    window->setWindowState(window->windowState() ^ Qt::WindowFullScreen);
    return window->windowState() & Qt::WindowFullScreen;
}

void Platform::HandOverBlockedCloseRequests(QWidget *window, std::function<void()> requested)
{
    new TBlockedCloseRequests(window, std::move(requested));
}

void Platform::AskBeforeLeaving(std::function<bool()>)
{
    // The window's own exit question asks as it closes.
}

void Platform::UseProgramIcon(const QIcon &icon)
{
    QApplication::setWindowIcon(icon);
}

std::chrono::milliseconds Platform::WindowTakenIn()
{
    // Orca says a window that comes to the front within about two seconds.
    return std::chrono::milliseconds(2000);
}

void Platform::OpenModal(QDialog *dialog)
{
    dialog->open();
}
