// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The records of a game and the fixed tables every game is drawn from.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

// A colour laid out 0x00BBGGRR: red in the low byte.
using TGraphicsColor = std::uint32_t;

// The letter tile belongs to the window; the model only refers to it.
class TLetterTile;

struct TLetter
{
    QString Letter;               // one capital letter of Alphabet
    TGraphicsColor Color = 0;     // drawn in this colour on its tile
    TLetterTile *Image = nullptr; // not owned; null while no tile shows the letter
};

struct TWordColor
{
    TGraphicsColor Color = 0;
    QString ColorName; // genitive adjective, put before "цвета" in the title
};

constexpr int TaskGridHeight = 3;
constexpr int TaskGridWidth = 6;
constexpr int TaskGridCells = TaskGridHeight * TaskGridWidth;

struct TTask
{
    TWordColor Color;
    std::array<std::array<TLetter, TaskGridWidth>, TaskGridHeight> Letters; // [row][column]
    QString Answer; // the word to build; empty while none was drawn
};

// One task per level, numbered 1..9 like the levels.
class TTasks
{
public:
    static constexpr int Count = 9;
    // at() throws rather than letting a stray level number reach memory.
    TTask &operator[](int levelNum) { return Items.at(static_cast<std::size_t>(levelNum - 1)); }
    const TTask &operator[](int levelNum) const
    {
        return Items.at(static_cast<std::size_t>(levelNum - 1));
    }

private:
    std::array<TTask, Count> Items;
};

struct TCoords
{
    int r = 0;
    int c = 0;
};

struct TLetterInAnswer
{
    int Num = -1; // slot index, -1 when over no slot
};

enum class TResult
{
    Correct = 0,
    Uncorrect = 1,
    Uncomplete = 2
};

// The home cell that a home-cell number (r*6 + c) stands for, and the number of a home cell:
// the grid's cells are numbered row by row.
inline TCoords NumToCoords(int Num)
{
    return {Num / TaskGridWidth, Num % TaskGridWidth};
}
constexpr int CoordsToNum(int r, int c)
{
    return r * TaskGridWidth + c;
}

constexpr TGraphicsColor clLightGreen = 0x0000FF00;
constexpr TGraphicsColor clGreen = 0x00009900; // our own green, not the toolkit's
constexpr TGraphicsColor clOrange = 0x000099FF;
constexpr TGraphicsColor clRed = 0x000000FF;

using TWordColors = std::array<TWordColor, 3>;
// A colour a letter may have, with the word a first-year pupil calls it by ("синий").
struct TLetterColor
{
    TGraphicsColor Color;
    const char *Word; // UTF-8
    operator TGraphicsColor() const { return Color; }
};
using TLetterColors = std::array<TLetterColor, 8>;

extern const std::array<QString, 15> WordList;
extern const TWordColors WordColors;
extern const TLetterColors LetterColors;
extern const QString Alphabet;
extern const std::array<QString, 3> HappyPhrases;
extern const std::array<QString, 1> SadPhrases;
