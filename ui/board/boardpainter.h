// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fills the board's rectangles, given in logical pixels, on whole device pixels at any zoom and
// pixel ratio: every edge at its nearest device pixel, and nothing thinner than one, so that a
// one-pixel line never goes missing below zoom 1 and never turns grey.
#pragma once

#include "zoom.h"

#include <QPainter>

class QWidget;

class TBoardPainter
{
public:
    TBoardPainter(QWidget *widget, const TZoom &zoom);

    void fillRect(const QRect &logical, const QColor &color);
    void fillRect(int x, int y, int w, int h, const QColor &color)
    {
        fillRect(QRect(x, y, w, h), color);
    }

    // The device pixels that a logical rectangle covers.
    static QRect DeviceRect(const QRect &logical, qreal scale);

private:
    QPainter Painter;
    qreal Scale; // device pixels per logical pixel
};
