// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardpainter.h"

#include "boardgeometry.h"
#include "cursor.h"

#include <QWidget>

#include <algorithm>

namespace {
// The cursor's frame stands inside the cell's lines and clear of a letter centred in the cell,
// which keeps 14 pixels above and below it.
constexpr int FrameInset = 3;
// A black band with white dashes along its middle: no letter is black or white, so the frame is
// never taken for a letter's colour, and it stands out from the board's plain lines.
constexpr int FrameBand = 8;
constexpr int FrameDash = 8;
} // namespace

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

void TBoardPainter::FillRect(const QRect &logical, const QColor &color)
{
    if (logical.isEmpty())
        return;
    Painter.fillRect(DeviceRect(logical, Scale), color);
}

void TBoardPainter::PaintBoard(const TBoardGeometry &g, bool answerRow, const TCursor &cursor)
{
    if (answerRow) {
        const QRect row = g.RowRect();
        Frame(row);
        for (int k = 1; k < row.width() / WordHeight; ++k)
            Line(g.CellX(k), GamePanelDY, g.CellX(k), GamePanelDY + WordHeight);
    }
    for (int gridNum = 1; gridNum <= g.Grids(); ++gridNum) {
        const int gx = g.GridLeft(gridNum);
        Frame(QRect(gx, GridsDY, g.GridWidth(), GridHeight));
        for (int c = 0; c < g.Columns(); ++c) {
            const int x = gx + c * g.CellWidth();
            Line(x, GridsDY, x, GridsDY + GridHeight);
        }
        for (int r = 0; r < GridRowsNum; ++r) {
            const int y = GridsDY + CellHeight * r;
            Line(gx, y, gx + g.GridWidth(), y);
        }
    }
    if (cursor.Shown() && answerRow) {
        const TCoords cell = NumToCoords(cursor.Cell());
        CursorFrame(g.CellRect(cell.r, cell.c));
    }
}

void TBoardPainter::Frame(const QRect &box)
{
    // The box's lines run from its left/top edge to its right/bottom one, both included.
    const QRect r(box.left(), box.top(), box.width() + 1, box.height() + 1);
    FillRect(r, Qt::white);
    FillRect(r.left() - 1, r.top() - 1, r.width() + 2, 3, Qt::black);
    FillRect(r.left() - 1, r.bottom() - 1, r.width() + 2, 3, Qt::black);
    FillRect(r.left() - 1, r.top() - 1, 3, r.height() + 2, Qt::black);
    FillRect(r.right() - 1, r.top() - 1, 3, r.height() + 2, Qt::black);
}

void TBoardPainter::Line(int x1, int y1, int x2, int y2)
{
    FillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized(), Qt::black);
}

void TBoardPainter::CursorFrame(const QRect &cell)
{
    const QRect outer = cell.adjusted(FrameInset, FrameInset, 1 - FrameInset, 1 - FrameInset);
    if (outer.width() < 2 * FrameBand || outer.height() < 2 * FrameBand)
        return;
    FillRect(outer.left(), outer.top(), outer.width(), FrameBand, Qt::black);
    FillRect(outer.left(), outer.bottom() - FrameBand + 1, outer.width(), FrameBand, Qt::black);
    FillRect(outer.left(), outer.top(), FrameBand, outer.height(), Qt::black);
    FillRect(outer.right() - FrameBand + 1, outer.top(), FrameBand, outer.height(), Qt::black);
    // The dashes leave a black pixel on either side of them, so they show on the white board.
    const QRect stripe = outer.adjusted(1, 1, -1, -1);
    const int thickness = FrameBand - 2;
    for (int x = stripe.left(); x <= stripe.right(); x += 2 * FrameDash) {
        const int w = std::min(FrameDash, stripe.right() - x + 1);
        FillRect(x, stripe.top(), w, thickness, Qt::white);
        FillRect(x, stripe.bottom() - thickness + 1, w, thickness, Qt::white);
    }
    for (int y = stripe.top(); y <= stripe.bottom(); y += 2 * FrameDash) {
        const int h = std::min(FrameDash, stripe.bottom() - y + 1);
        FillRect(stripe.left(), y, thickness, h, Qt::white);
        FillRect(stripe.right() - thickness + 1, y, thickness, h, Qt::white);
    }
}
