// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing without a pointer: a cursor over the eighteen cells of the letter grid, moved with the
// arrow keys, and Space or Enter to put the letter of its cell into the answer row. The cursor
// shows only once such a key has been used; a press of the mouse or a touch hides it again, so a
// board played with the pointer alone looks as it always has.
#pragma once

#include <QObject>

class QKeyEvent;
class TBoardPainter;
class TBoardGeometry;
class TForm1;
class TLetterTile;

class TKeyboardPlay : public QObject
{
    Q_OBJECT

public:
    // Watches the window's keys and presses; it is the window's child and lives as long.
    explicit TKeyboardPlay(TForm1 *board);

    // The home-cell number (r*6 + c) of the cell under the cursor.
    int Cell() const { return CursorCell; }
    bool Shown() const { return CursorShown; }
    // The tile that belongs to the cell under the cursor, wherever it lies; null with no level.
    TLetterTile *TileUnderCursor() const;

    // A new level starts with the cursor on the top-left cell.
    void NewLevel();
    // Puts the tile into the leftmost free slot, as a drop there would. Nothing happens to a tile
    // that lies in the answer row, with no slot free, or while the mouse drags a letter.
    void Place(TLetterTile *tile);
    // The cursor's frame, drawn on the board beneath the tiles while it is shown.
    void Paint(TBoardPainter &painter, const TBoardGeometry &geometry) const;

signals:
    // The window drops the tile into the slot: it snaps, is recorded and the row is judged.
    void DropRequested(TLetterTile *tile, int slot);
    void AboutRequested();
    // The cursor came onto the cell of this tile, or showed there.
    void CursorMoved(TLetterTile *tile);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool KeyPress(const QKeyEvent *event);
    void MoveTo(int cell);
    void SetShown(bool shown);
    void UpdateCursorCell();

    TForm1 *Board;
    int CursorCell = 0;
    bool CursorShown = false;
};
