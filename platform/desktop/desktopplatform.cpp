// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktopspeaker.h"
#include "platform.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#ifdef TIMPARO_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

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

void Platform::AskBeforeLeaving(std::function<bool()>)
{
    // The window's own exit question asks as it closes.
}

void Platform::UseProgramIcon(const QIcon &icon)
{
    QApplication::setWindowIcon(icon);
}

void Platform::WaitOut(std::chrono::milliseconds duration, QObject *context,
                       std::function<void()> over)
{
    const QPointer<QObject> alive(context);
    {
        QEventLoop loop;
        QTimer::singleShot(duration, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (alive)
        over();
}

std::chrono::milliseconds Platform::WindowTakenIn()
{
    // Orca says a window that comes to the front within about two seconds.
    return std::chrono::milliseconds(2000);
}

void Platform::OpenModal(QDialog *dialog)
{
    dialog->exec();
}
