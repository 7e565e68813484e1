// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How assistive technology (a screen reader, a switch program, a test script through AT-SPI)
// sees the main window: the window with the task line, the answer row and its slots, the grid of
// tiles, each an item named by its letter and described by its colour and its place, "?" a
// button. What happens without a move of the focus (a new task, a placement, a feedback, a row
// read out, an edge) is announced. It only describes and announces; it paints nothing and moves
// nothing.
#pragma once

#include <QString>

#include <chrono>

class QColor;
class QLabel;
class QWidget;
class TBoard;
class TLetterTile;

namespace BoardAccessibility {

// Makes the board and its tiles known to assistive technology, with title as its task line, and
// tells what the board reports: a new task as its level is laid out (with the letter the cursor
// whether the letters are new), a letter placed ("Окошки: К, О."), the cursor's moves and the grid's edge. windowTakenIn is how long a screen reader may
// still be taking in a window that has just come to the front (Platform::WindowTakenIn): the
// first task is said after it. Call it once the window's controls exist.
void Install(TBoard *board, QLabel *title, std::chrono::milliseconds windowTakenIn);

// The row of the grid the cursor is on, letter by letter with their colours.
void AnnounceRow(TBoard *board);
// The letters of the task's colour still in the grid, by rows (TaskLettersWords).
void AnnounceTaskLetters(TBoard *board);
// A praise or a try-again has come on screen: said at once, cutting short what is still said,
// with the word or the letters built (FeedbackWords).
void AnnounceFeedback(TBoard *board, const QString &text);

// How a tile is described: its colour, and whether it lies in the answer row ("синий, в окошке").
QString TileDescription(const TLetterTile &tile);
// A row of the grid (from 0): "Ряд 2: Й светло-зелёный, пусто, …", a placed letter's cell empty.
QString GridRowWords(const TBoard &board, int row);
// What an arrow says at the grid's edge.
QString EdgeWord();

// What a child calls a letter's colour ("синий"); empty for a colour no letter has.
QString ColourWord(const QColor &color);
// The name of an empty slot of the answer row.
QString EmptySlotName();

} // namespace BoardAccessibility
