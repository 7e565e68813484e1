// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgeometry.h"

// Derives cell boxes and tile positions from the grid width, and turns a dropped tile's centre
// back into a slot number. Results are recomputed on every call, never cached.
int TBoardGeometry::GridWidth() const
{
    return (W - 2 * GamePanelDX - (GridsCount - 1) * GridsDistance) / GridsCount;
}

int TBoardGeometry::CellWidth() const
{
    return GridWidth() / GridColsNum;
}

int TBoardGeometry::GridLeft(int k) const
{
    return GamePanelDX + (k - 1) * (GridWidth() + GridsDistance);
}

QRect TBoardGeometry::CellRect(int r, int c) const
{
    const int cellWidth = CellWidth();
    const int left = GridLeft(1) + cellWidth * c;
    // The last column absorbs the division's remainder: at W 805 with one grid of 6 columns, cells
    // are 130 wide and the last 135.
    const int width = c == GridColsNum - 1 ? GridLeft(1) + GridWidth() - left : cellWidth;
    return {left, GridsDY + CellHeight * r, width, CellHeight};
}

QPoint TBoardGeometry::HomePos(int r, int c, QSize tile) const
{
    const int cellWidth = CellWidth();
    // Centres on the plain cell width, even in the wider last column.
    return {GamePanelDX + cellWidth * c + (cellWidth - tile.width()) / 2,
            GridsDY + CellHeight * r + (CellHeight - tile.height()) / 2};
}

QPoint TBoardGeometry::SnapPos(int slot, int tileWidth) const
{
    return {CellX(slot) + (WordHeight - tileWidth) / 2, GamePanelDY};
}

TLetterInAnswer TBoardGeometry::GetLetterInAnswer(const QRect &tile) const
{
    // The size is halved before the position is added, as the drop has always measured it.
    const int ImgCX = tile.left() + tile.width() / 2;
    const int ImgCY = tile.top() + tile.height() / 2;
    const int fieldX = FieldX();
    // The right edge is excluded, so the slot stays below n; an empty word always gives -1.
    if (ImgCX < fieldX || ImgCX >= fieldX + FieldWidth() || ImgCY < GamePanelDY ||
        ImgCY > GamePanelDY + WordHeight)
        return {-1};
    return {(ImgCX - fieldX) / WordHeight};
}
