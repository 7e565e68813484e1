// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktopspeaker.h"
#include "platform.h"

#include <QApplication>
#include <QDialog>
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

void Platform::OpenModal(QDialog *dialog)
{
    dialog->open();
}
