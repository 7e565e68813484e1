// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboardplay.h"

#include "boardaccessibility.h"
#include "boardgeometry.h"
#include "lettertile.h"
#include "uMain.h"

#include "boardpainter.h"
#include <QKeyEvent>
#include <QWindow>

namespace {
// The frame stands inside the cell's lines and clear of a letter centred in the cell, which keeps
// 14 pixels above and below it.
constexpr int FrameInset = 3;
// A black band with white dashes along its middle: no letter is black or white, so the frame is
// never taken for a letter's colour, and it stands out from the board's plain lines.
constexpr int FrameBand = 8;
constexpr int FrameDash = 8;

void DrawFrame(TBoardPainter &painter, const QRect &outer)
{
    if (outer.width() < 2 * FrameBand || outer.height() < 2 * FrameBand)
        return;
    painter.fillRect(outer.left(), outer.top(), outer.width(), FrameBand, Qt::black);
    painter.fillRect(outer.left(), outer.bottom() - FrameBand + 1, outer.width(), FrameBand,
                     Qt::black);
    painter.fillRect(outer.left(), outer.top(), FrameBand, outer.height(), Qt::black);
    painter.fillRect(outer.right() - FrameBand + 1, outer.top(), FrameBand, outer.height(),
                     Qt::black);
    // The dashes leave a black pixel on either side of them, so they show on the white board.
    const QRect stripe = outer.adjusted(1, 1, -1, -1);
    const int thickness = FrameBand - 2;
    for (int x = stripe.left(); x <= stripe.right(); x += 2 * FrameDash) {
        const int w = std::min(FrameDash, stripe.right() - x + 1);
        painter.fillRect(x, stripe.top(), w, thickness, Qt::white);
        painter.fillRect(x, stripe.bottom() - thickness + 1, w, thickness, Qt::white);
    }
    for (int y = stripe.top(); y <= stripe.bottom(); y += 2 * FrameDash) {
        const int h = std::min(FrameDash, stripe.bottom() - y + 1);
        painter.fillRect(stripe.left(), y, thickness, h, Qt::white);
        painter.fillRect(stripe.right() - thickness + 1, y, thickness, h, Qt::white);
    }
}
} // namespace

TKeyboardPlay::TKeyboardPlay(TForm1 *board) : QObject(board), Board(board)
{
    board->installEventFilter(this);
}

TLetterTile *TKeyboardPlay::TileUnderCursor() const
{
    const TTask *task = Board->Game().CurrentTask();
    if (!task)
        return nullptr;
    const TCoords cell = NumToCoords(CursorCell);
    return task->Letters[cell.r][cell.c].Image;
}

void TKeyboardPlay::NewLevel()
{
    UpdateCursorCell();
    CursorCell = 0;
    UpdateCursorCell();
}

void TKeyboardPlay::Place(TLetterTile *tile)
{
    const TGame &game = Board->Game();
    // A tile of a level that is gone, a feedback on screen, a placed letter, or a letter that
    // the mouse holds.
    if (!tile || tile->parent() != Board || !Board->ReadyForKeys() || game.MPressed ||
        game.AnswerHas(tile->Tag))
        return;
    const int slot = game.Answer.indexOf(-1);
    if (slot >= 0)
        emit DropRequested(tile, slot);
}

void TKeyboardPlay::Paint(TBoardPainter &painter, const TBoardGeometry &geometry) const
{
    if (!CursorShown || !Board->Game().CurrentTask())
        return;
    const TCoords cell = NumToCoords(CursorCell);
    DrawFrame(painter, geometry.CellRect(cell.r, cell.c)
                           .adjusted(FrameInset, FrameInset, 1 - FrameInset, 1 - FrameInset));
}

bool TKeyboardPlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Board) {
        if (event->type() == QEvent::KeyPress)
            return KeyPress(static_cast<QKeyEvent *>(event));
        // Presses are watched where they enter the window, before any tile or label takes them.
        if (event->type() == QEvent::Show && Board->windowHandle())
            Board->windowHandle()->installEventFilter(this);
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        SetShown(false);
        break;
    default:
        break;
    }
    return false;
}

bool TKeyboardPlay::KeyPress(const QKeyEvent *event)
{
    // Keys held with Ctrl, Alt or the system key are the desktop's.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int r = CursorCell / TaskGridWidth;
    const int c = CursorCell % TaskGridWidth;
    int target = CursorCell;
    bool place = false;
    switch (event->key()) {
    case Qt::Key_Left:
        target -= c > 0 ? 1 : 0;
        break;
    case Qt::Key_Right:
        target += c < TaskGridWidth - 1 ? 1 : 0;
        break;
    case Qt::Key_Up:
        target -= r > 0 ? TaskGridWidth : 0;
        break;
    case Qt::Key_Down:
        target += r < TaskGridHeight - 1 ? TaskGridWidth : 0;
        break;
    // Tab walks the cells in reading order, as it walks the controls of other windows.
    case Qt::Key_Tab:
        target += CursorCell < TaskGridCells - 1 ? 1 : 0;
        break;
    case Qt::Key_Backtab:
        target -= CursorCell > 0 ? 1 : 0;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        place = true;
        break;
    case Qt::Key_F1:
        emit AboutRequested();
        return true;
    default:
        return false;
    }
    // The first key only shows the cursor where it stands: no letter moves before the pupil has
    // seen which one is framed.
    if (!CursorShown) {
        SetShown(true);
        return true;
    }
    if (place)
        Place(TileUnderCursor());
    else
        MoveTo(target);
    return true;
}

void TKeyboardPlay::MoveTo(int cell)
{
    if (cell == CursorCell)
        return;
    UpdateCursorCell();
    CursorCell = cell;
    UpdateCursorCell();
    emit CursorMoved(TileUnderCursor());
}

void TKeyboardPlay::SetShown(bool shown)
{
    if (shown == CursorShown)
        return;
    CursorShown = shown;
    UpdateCursorCell();
    if (shown)
        emit CursorMoved(TileUnderCursor());
    else
        BoardAccessibility::AnnounceCursorHidden(Board);
}

void TKeyboardPlay::UpdateCursorCell()
{
    if (!Board->Game().CurrentTask())
        return;
    const TCoords cell = NumToCoords(CursorCell);
    // The cell is in board pixels; the window repaints its own, a pixel more for the rounding.
    const QRect cellRect = Board->Geometry().CellRect(cell.r, cell.c);
    Board->update(Board->Zoom().ToWindow(cellRect).adjusted(-1, -1, 1, 1));
}
