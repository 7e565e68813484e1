// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How assistive technology (a screen reader, a switch program, a test script through AT-SPI)
// sees the main window: the window with the task heading, the answer row and its slots, each
// tile an item named by its letter and described by its colour and its place in the row, "?" a
// button, the feedback a notification. It only describes and announces; it paints nothing and moves
// nothing.
#pragma once

#include <QAccessible>
#include <QString>

#include <functional>

class QColor;
class QLabel;
class QWidget;
class TBoard;
class TLetterTile;

namespace BoardAccessibility {

// Makes the board and its tiles known to assistive technology; call it once the window's
// controls exist.
void Install(TBoard *board);

// Shows a laid-out control to assistive technology in the given role, named by name(); a press
// action, if given, runs from the event loop, so that the caller is not kept waiting. It is
// offered only while pressable(), if given, holds.
void ExposeAs(QWidget *widget, QAccessible::Role role, std::function<QString()> name,
              std::function<void()> press = {}, std::function<bool()> pressable = {});

// A level is being built and the task heading is about to show its task: a new one, or the same
// one laid out anew after a wrong word. The answer row is read afresh whenever it is asked for.
void AnnounceTask(QLabel *title, bool laidOutAnew);
// A tile has come into a slot of the answer row.
void AnnouncePlacement(TBoard *board, TLetterTile *tile, int slot);
// The keyboard cursor has come onto the cell of this tile, or shown there.
void AnnounceCursor(TLetterTile *tile);
// A press of the pointer has hidden the keyboard cursor.
void AnnounceCursorHidden(TBoard *board);

// How a tile is described: its colour, and once it lies in the answer row its window there and
// the row as it stands ("красный, во втором окошке из четырёх. В окошках: О, К, пусто, пусто.").
QString TileDescription(const TLetterTile &tile);

// What a child calls a letter's colour ("синий"); empty for a colour no letter has.
QString ColourWord(const QColor &color);
// The name of an empty slot of the answer row.
QString EmptySlotName();

} // namespace BoardAccessibility
