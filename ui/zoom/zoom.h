// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the board's logical pixels, in which every number of the layout is given, land on the
// window's pixels. At factor 1 they are the same pixels.
#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>

#include <algorithm>

class TZoom
{
public:
    TZoom() = default;
    explicit TZoom(qreal factor) : Factor(factor) {}

    qreal Value() const { return Factor; }
    bool IsOne() const { return Factor == 1; }
    bool operator==(const TZoom &other) const { return Factor == other.Factor; }
    bool operator!=(const TZoom &other) const { return Factor != other.Factor; }

    // A logical coordinate or edge at the window's nearest pixel.
    int ToWindow(int logical) const { return qRound(logical * Factor); }
    QPoint ToWindow(QPoint logical) const { return {ToWindow(logical.x()), ToWindow(logical.y())}; }
    QSize ToWindow(QSize logical) const
    {
        return {ToWindow(logical.width()), ToWindow(logical.height())};
    }
    // A rectangle by its edges, so that rectangles that touch still touch.
    QRect ToWindow(const QRect &logical) const
    {
        const int left = ToWindow(logical.left()), top = ToWindow(logical.top());
        return {left, top, ToWindow(logical.left() + logical.width()) - left,
                ToWindow(logical.top() + logical.height()) - top};
    }

    // A point of the window at the nearest logical pixel.
    QPoint ToLogical(QPointF window) const { return (window / Factor).toPoint(); }
    QSize ToLogical(QSize window) const
    {
        return {qRound(window.width() / Factor), qRound(window.height() / Factor)};
    }

    // A font's pixel height at this zoom; fonts have whole pixel heights, at least 1.
    int FontPixels(int logical) const { return std::max(1, ToWindow(logical)); }

private:
    qreal Factor = 1;
};
