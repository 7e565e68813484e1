// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board as those who describe it read it (assistive technology): its game, its numbers, its
// zoom and the keyboard's cursor. The main window is this widget; describing it needs nothing
// else of the window.
#pragma once

#include "boardgeometry.h"
#include "cursor.h"
#include "game.h"
#include "zoom.h"

#include <QWidget>

class TLetterTile;

class TBoard : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual const TGame &Game() const = 0;
    // The board's numbers for the window's width and the word on screen, as they are now.
    virtual TBoardGeometry Geometry() const = 0;
    // How the board's logical pixels map onto the window's; 1 at the laid-out size.
    virtual const TZoom &Zoom() const = 0;
    // The keyboard's cursor over the grid, and the tile of its cell.
    virtual const TCursor &Cursor() const = 0;
    virtual TLetterTile *TileUnderCursor() const = 0;
};
