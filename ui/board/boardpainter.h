// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the board under the tiles: the answer row with its slots, the letter grid, and the
// keyboard's cursor frame. Every rectangle is given in logical pixels and filled on whole device
// pixels at any zoom and pixel ratio: every edge at its nearest device pixel, and nothing thinner
// than one, so that a one-pixel line never goes missing below zoom 1 and never turns grey.
#pragma once

#include "zoom.h"

#include <QPainter>

class QWidget;
class TBoardGeometry;
class TCursor;

class TBoardPainter
{
public:
    TBoardPainter(QWidget *widget, const TZoom &zoom);

    // The whole board for these numbers; the answer row only where there is a word, the cursor
    // only while it shows.
    void PaintBoard(const TBoardGeometry &g, bool answerRow, const TCursor &cursor);

    // The device pixels that a logical rectangle covers.
    static QRect DeviceRect(const QRect &logical, qreal scale);

private:
    void FillRect(const QRect &logical, const QColor &color);
    void FillRect(int x, int y, int w, int h, const QColor &color)
    {
        FillRect(QRect(x, y, w, h), color);
    }
    // A box white inside, its 3-pixel black edge centred on the box's lines.
    void Frame(const QRect &box);
    // A one-pixel line from (x1, y1) to (x2, y2), both ends included; vertical or horizontal.
    void Line(int x1, int y1, int x2, int y2);
    void CursorFrame(const QRect &cell);

    QPainter Painter;
    qreal Scale; // device pixels per logical pixel
};
