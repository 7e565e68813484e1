// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cursor.h"

// Works out moves over cells numbered row by row and applies them to the cursor. With six cells to
// a row, Right from cell 5 stays on 5 instead of wrapping to 6, while Down gives 11.
int TCursor::After(int cell, TMove move)
{
    const int r = cell / TaskGridWidth;
    const int c = cell % TaskGridWidth;
    switch (move) {
    case TMove::Left:
        return c > 0 ? cell - 1 : cell;
    case TMove::Right:
        return c < TaskGridWidth - 1 ? cell + 1 : cell;
    case TMove::Up:
        return r > 0 ? cell - TaskGridWidth : cell;
    case TMove::Down:
        return r < TaskGridHeight - 1 ? cell + TaskGridWidth : cell;
    }
    return cell;
}

bool TCursor::Move(TMove move)
{
    const int to = After(At, move);
    // After hands back the same cell at an edge, which marks a blocked move.
    if (to == At)
        return false;
    At = to;
    return true;
}
