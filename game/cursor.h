// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard's cursor over the eighteen cells of the letter grid: the cell it stands on,
// whether it shows, and where a move takes it. It shows only once a key has been used, so a
// board played with the pointer alone never sees it; it stops at the grid's edges.
#pragma once

#include "tables.h"

class TCursor
{
public:
    enum class TMove
    {
        Left,
        Right,
        Up,
        Down,
    };

    // The home-cell number (r*6 + c) of the cell under the cursor.
    int Cell() const { return At; }
    bool Shown() const { return IsShown; }

    // The cell a move leads to from this one; the cell itself at an edge.
    static int After(int cell, TMove move);

    // A new level starts on the top-left cell; whether the cursor shows stays as it was.
    void NewLevel() { At = 0; }
    void Show() { IsShown = true; }
    void Hide() { IsShown = false; }
    // Moves to the cell the move leads to; false when it stays where it is.
    bool Move(TMove move);
    // Goes straight to a cell (0..17), as Tab does to the task's next letter.
    void MoveTo(int cell) { At = cell; }

private:
    int At = 0;
    bool IsShown = false;
};
