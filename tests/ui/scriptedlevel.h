// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A level whose every letter and colour the test dictates: "ЗЕБРА" in blue (or another task
// colour), laid out as in ScriptedCells, built through the game's own level construction.
#pragma once

#include "scriptedrandom.h"
#include "windowfixture.h"

#include <algorithm>

struct TScriptedCell
{
    const char *Letter;
    int ColourIndex; // into LetterColors; -1 for a letter of the word, in the task's blue
};

// Row by row: З, Е, Б, Р, А are the word's, at cells 3, 7, 12, 0 and 17.
inline const TScriptedCell ScriptedCells[TaskGridCells] = {
    {"Р", -1}, {"Ж", 0}, {"Ш", 1}, {"З", -1}, {"Ю", 2}, {"Ф", 4}, {"Ы", 5}, {"Е", -1}, {"Щ", 6},
    {"Ц", 7},  {"М", 0}, {"Д", 1}, {"Б", -1}, {"Я", 2}, {"Ё", 4}, {"Й", 5}, {"Ъ", 6},  {"А", -1},
};

// The cells of the word's letters, in the order of the word.
inline const QVector<int> ScriptedWordCells = {3, 7, 12, 0, 17};

// The colour a scripted filler takes when the task is in WordColors[task]: its own, or blue
// where it has the task's colour, blue being the colour the blue task's fillers leave out.
inline int ScriptedFillerColour(const TScriptedCell &cell, int task)
{
    const auto index = [](TGraphicsColor color) {
        return int(std::find(LetterColors.begin(), LetterColors.end(), color) -
                   LetterColors.begin());
    };
    return cell.ColourIndex == index(WordColors[task].Color) ? index(WordColors[0].Color)
                                                             : cell.ColourIndex;
}

// Builds the level of the form's game as ScriptedCells lays it out, its task in WordColors[task].
// Every draw of the construction is dictated, so nothing else may draw from the source meanwhile.
inline void BuildScriptedLevel(TScriptedRandom &random, TForm1 &form, int level = 1, int task = 0)
{
    for (int num : ScriptedWordCells)
        random.Script(num);
    for (const TScriptedCell &cell : ScriptedCells)
        if (cell.ColourIndex >= 0)
            random.Script(int(Alphabet.indexOf(QString::fromUtf8(cell.Letter))));
    for (const TScriptedCell &cell : ScriptedCells)
        if (cell.ColourIndex >= 0)
            random.Script(ScriptedFillerColour(cell, task));
    BuildLevelWithWord(form, level, QStringLiteral("ЗЕБРА"), task);
    if (!random.ScriptUsedUp())
        qFatal("the scripted level took fewer draws than were scripted");
    FlushDeletes();
}
