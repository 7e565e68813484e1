// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables.h"

// Holds the fixed tables that a game takes its words, colours, letters and feedback phrases from.
// Their sizes are part of the types declared in the header, so adding an entry means changing the
// size there too. The words have four to six letters, so none is longer than the six columns of a
// task grid.
const std::array<QString, 15> WordList = {
    QStringLiteral("КОЗА"),   QStringLiteral("КОНЬ"),   QStringLiteral("КРЕМ"),
    QStringLiteral("ОЧКИ"),   QStringLiteral("СНЕГ"),   QStringLiteral("ТИГР"),
    QStringLiteral("ЗЕБРА"),  QStringLiteral("ЛИМОН"),  QStringLiteral("СВЕЧА"),
    QStringLiteral("СЛИВА"),  QStringLiteral("ПЕТУХ"),  QStringLiteral("КОМПАС"),
    QStringLiteral("ПЛАТЬЕ"), QStringLiteral("СВИТЕР"), QStringLiteral("СТЕКЛО"),
};

// Each colour here also stands in LetterColors with the same number. Blue is 0x00FF0000 because
// the low byte is red.
const TWordColors WordColors = {{
    {0x00FF0000, QStringLiteral("синего")},
    {0x00808080, QStringLiteral("серого")},
    {0x000000FF, QStringLiteral("красного")},
}};

const TLetterColors LetterColors = {{
    {0x00FF00FF, "розовый"},           // magenta
    {clGreen, "зелёный"},              // green
    {clLightGreen, "светло-зелёный"},  // light green
    {0x00FF0000, "синий"},             // blue
    {clOrange, "оранжевый"},           // orange
    {0x00808080, "серый"},             // grey
    {0x00FFFF00, "голубой"},           // cyan
    {0x000000FF, "красный"},           // red
}};

const QString Alphabet = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");

const std::array<QString, 3> HappyPhrases = {
    QStringLiteral("Правильно!"),
    QStringLiteral("Молодец!"),
    QStringLiteral("Верно!"),
};

const std::array<QString, 1> SadPhrases = {
    QStringLiteral("Неправильно, попробуй еще раз"),
};
