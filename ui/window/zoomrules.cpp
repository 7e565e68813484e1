// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zoomrules.h"

#include "zoom.h"

#include <algorithm>

// Works out the window's zoom, client size and place by comparing the laid-out size with the room
// there is. Fit tries the largest allowed zoom first and otherwise takes the tighter of the two
// side ratios, passing either result through MovedWhole. Filled takes the same ratio for a bare
// client area, and Normal turns to it once a side is shorter than at the start-up zoom.
TZoomRules::TPlacement TZoomRules::Fit(const QRect &available, const QMargins &frame,
                                       QPoint framePos, qreal largest)
{
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize room = available.size() - frameSize;
    const QSize atLargest = TZoom(largest).ToWindow(LaidOutSize);
    if (atLargest.width() <= room.width() && atLargest.height() <= room.height()) {
        const QRect whole(framePos, atLargest + frameSize);
        return {largest, atLargest, MovedWhole(whole, available)};
    }
    // With 1024x768 available and a frame adding 16x39, the room is 1008x729: the height decides,
    // 729 / 742, about 0.982.
    const qreal zoom =
        std::max(SmallestZoom, std::min(qreal(room.width()) / LaidOutSize.width(),
                                        qreal(room.height()) / LaidOutSize.height()));
    const QSize client = TZoom(zoom).ToWindow(LaidOutSize);
    const QSize whole = client + frameSize;
    const QPoint centred = available.topLeft() + QPoint((available.width() - whole.width()) / 2,
                                                        (available.height() - whole.height()) / 2);
    return {zoom, client, MovedWhole(QRect(centred, whole), available)};
}

qreal TZoomRules::Filled(QSize client)
{
    // A 1280x1024 client gives the smaller of 1.380 and 1.281: the width decides, and the zoom may
    // exceed 1.
    return std::max(SmallestZoom, std::min(qreal(client.height()) / LaidOutSize.height(),
                                           qreal(client.width()) / LaidOutSize.width()));
}

qreal TZoomRules::Normal(QSize client, qreal start)
{
    const QSize laidOut = TZoom(start).ToWindow(LaidOutSize);
    if (client.width() >= laidOut.width() && client.height() >= laidOut.height())
        return start;
    return std::min(start, Filled(client));
}

QSize TZoomRules::SmallestClient()
{
    return TZoom(0.5).ToWindow(LaidOutSize);
}

bool TZoomRules::IsFrame(const QMargins &margins)
{
    return margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 &&
           margins.bottom() >= 0 && (margins.left() > 0 || margins.top() > 0);
}

QSize TZoomRules::LogicalSize(QSize client, qreal zoom)
{
    const TZoom z(zoom);
    // Below zoom 1 several logical sizes give one client size: the laid-out one is preferred.
    QSize logical = z.ToLogical(client);
    // Each side is judged alone, so a window made only wider keeps its laid-out height.
    if (z.ToWindow(LaidOutSize.width()) == client.width())
        logical.setWidth(LaidOutSize.width());
    if (z.ToWindow(LaidOutSize.height()) == client.height())
        logical.setHeight(LaidOutSize.height());
    return logical;
}

QPoint TZoomRules::MovedWhole(const QRect &frame, const QRect &available)
{
    QPoint pos = frame.topLeft();
    // Far edges first, near edges last, so the top-left corner wins when the frame is too large:
    // 1200 wide at x 50 on an area from 0 to 1024, it goes to -176, then to 0.
    pos.setX(std::min(pos.x(), available.left() + available.width() - frame.width()));
    pos.setY(std::min(pos.y(), available.top() + available.height() - frame.height()));
    pos.setX(std::max(pos.x(), available.left()));
    pos.setY(std::max(pos.y(), available.top()));
    return pos;
}
