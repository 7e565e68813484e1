// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardpainter.h"

#include <QWidget>

#include <algorithm>

TBoardPainter::TBoardPainter(QWidget *widget, const TZoom &zoom)
    : Painter(widget), Scale(zoom.Value() * widget->devicePixelRatioF())
{
    // Painted in device pixels: the painter's own scale to them is taken off again.
    const qreal ratio = widget->devicePixelRatioF();
    if (ratio != 1)
        Painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
}

QRect TBoardPainter::DeviceRect(const QRect &logical, qreal scale)
{
    auto edge = [scale](int logicalEdge) { return qRound(logicalEdge * scale); };
    const int left = edge(logical.left()), top = edge(logical.top());
    const int right = std::max(edge(logical.left() + logical.width()), left + 1);
    const int bottom = std::max(edge(logical.top() + logical.height()), top + 1);
    return {left, top, right - left, bottom - top};
}

void TBoardPainter::fillRect(const QRect &logical, const QColor &color)
{
    if (logical.isEmpty())
        return;
    Painter.fillRect(DeviceRect(logical, Scale), color);
}
