// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every position on the board, as integer functions of the window width, the word length and
// the grid counts. Integer division truncates toward zero, as C++ does, also for negative
// values on a narrow window.
#pragma once

#include "tables.h"

#include <QPoint>
#include <QRect>
#include <QSize>

constexpr int GamePanelDX = 10;             // left edge of the first grid; margin on both sides
constexpr int GamePanelDY = 70;             // top edge of the answer row
constexpr int WordHeight = 64;              // width and height of one slot
constexpr int GridsDY = 170;                // top edge of the letter grid
constexpr int CellHeight = 100;             // height of one grid row
constexpr int GridsDistance = 10;           // gap between grids standing side by side
constexpr int GridRowsNum = TaskGridHeight; // a task's letter table, row for row
constexpr int GridHeight = GridRowsNum * CellHeight; // 300

class TBoardGeometry
{
public:
    // W: the window's client width; n: characters of the current word (0 with no level).
    TBoardGeometry(int W, int n, int GridsCount, int GridColsNum)
        : W(W), n(n), GridsCount(GridsCount), GridColsNum(GridColsNum)
    {
    }

    int Grids() const { return GridsCount; }
    int Columns() const { return GridColsNum; }
    int GridWidth() const;
    int CellWidth() const;
    // Left edge of grid k, counted from 1.
    int GridLeft(int k) const;

    int FieldWidth() const { return n * WordHeight; }
    int FieldX() const { return (W - FieldWidth()) / 2; }
    int CellX(int slot) const { return FieldX() + WordHeight * slot; }
    // The box of the whole answer row, between its outer lines.
    QRect RowRect() const { return {FieldX(), GamePanelDY, FieldWidth(), WordHeight}; }
    // The box of a slot, between the row's lines.
    QRect SlotRect(int slot) const { return {CellX(slot), GamePanelDY, WordHeight, WordHeight}; }

    // The box of cell (r, c) of the first grid, from its left and top lines to the next ones; the
    // last column reaches the grid's right edge.
    QRect CellRect(int r, int c) const;

    // Where a tile of the given size rests, centred in cell (r, c) of the first grid.
    QPoint HomePos(int r, int c, QSize tile) const;
    // Where a tile of the given width rests in a slot: centred across, top on the row's top.
    QPoint SnapPos(int slot, int tileWidth) const;
    // The slot under the centre of a tile, Num -1 when the centre is not over the row.
    TLetterInAnswer GetLetterInAnswer(const QRect &tile) const;

private:
    int W;
    int n;
    int GridsCount;
    int GridColsNum;
};
