// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which zoom the main window takes, and where it goes, for a screen: pure functions of the
// screen's available area, the window manager's frame and the window's client size.
#pragma once

#include "laidout.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class TZoomRules
{
public:
    // The client area as laid out, and where the window was laid out on the desktop: the
    // main window's form says both.
    static constexpr QSize LaidOutSize = LaidOut::Size;
    static constexpr QPoint LaidOutPlace = LaidOut::Place;
    // A screen too small for any sensible board still gets one that can be played.
    static constexpr qreal SmallestZoom = 0.25;

    struct TPlacement
    {
        qreal Zoom;
        QSize Client;    // the client area, in the window's pixels
        QPoint FramePos; // the frame's top-left corner on the desktop
    };

    // At start-up, and on arriving at another screen: zoom 1 where the laid-out client area and
    // its frame fit the available area, at framePos moved just enough to be whole; otherwise
    // the largest zoom at which they fit, centred on the area.
    // The zoom never exceeds largest: the desktop's own scale where that is below 1.
    static TPlacement Fit(const QRect &available, const QMargins &frame, QPoint framePos,
                          qreal largest = 1);
    // Maximised or full screen: the largest zoom at which the laid-out size fits the client area,
    // so that the board and the longest title always have their laid-out width (a 5:4 screen is
    // too narrow to fill its height).
    static qreal Filled(QSize client);
    // The normal window: the start-up zoom, unless the window has been made smaller than the
    // laid-out size at that zoom; then the zoom follows it down as maximised does, so that the
    // longest title, the grid and the pictures stay whole.
    static qreal Normal(QSize client, qreal start);
    // The smallest client area the window may be given by hand: the laid-out size at half the
    // laid-out zoom. Smaller, the title's letters no longer shrink with it and run under "?".
    static QSize SmallestClient();
    // Whether the margins that the platform reports around the client area are a window
    // manager's frame. Without a window manager Qt on X11 reports the window's own size less the
    // size it last heard of as right and bottom margins, anything while resizes are under way;
    // a frame the window manager draws lies on the left or above the client area as well.
    static bool IsFrame(const QMargins &margins);
    // The logical size that a client area of this size shows at the zoom: the laid-out size
    // wherever the zoom gives exactly this client, else the nearest.
    static QSize LogicalSize(QSize client, qreal zoom);
    // Where a frame goes to lie whole on the available area, moved as little as possible; one
    // larger than the area keeps its top-left corner on it.
    static QPoint MovedWhole(const QRect &frame, const QRect &available);
};
