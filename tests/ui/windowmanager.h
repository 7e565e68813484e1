// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the offscreen platform cannot do of itself: a window manager unmapping the window (the
// pupil chose another desktop) and mapping it again. The program never hid the window; the
// platform reports only that it shows nothing meanwhile, and then that it shows again.
#pragma once

#include <QWindow>
#include <private/qwindow_p.h>
#include <qpa/qwindowsysteminterface.h>

inline void MapByWindowManager(QWindow *window, bool mapped)
{
    // The offscreen platform reports a window exposed while it is visible.
    QWindowPrivate::get(window)->visible = mapped;
    QWindowSystemInterface::handleExposeEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, mapped ? QRegion(QRect(QPoint(), window->size())) : QRegion());
}
