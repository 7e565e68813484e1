// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The task of a level as the pupil reads it in the title and as a child hears it read aloud, and
// the short sentences a pupil who plays by ear hears of the board: what a key asks, where a
// letter went, how the word came out. Made here, not by the window, so that every platform the
// game runs on says the same.
#pragma once

#include <QString>

class TGame;

// "3. Собери слово из букв красного цвета" for level 3 and "красного".
QString TaskTitle(int LevelNum, const QString &ColorName);
// "Третий уровень. Собери слово из букв красного цвета." for level 3 and "красного": the level
// read as a word, then the task in full sentences; a level outside 1..9 is left out.
QString SpokenTask(int LevelNum, const QString &ColorName);

// The letters of a task's colour named together, from the title's genitive: "синего" gives
// "Синие", "красного" "Красные".
QString ColourLettersWord(const QString &ColorName);
// The letters of the task's colour that are still in the grid, by rows, so that the pupil's work
// is the word and not the search: "Синие: ряд 1 — К, О; ряд 3 — А." Empty with no level, or
// when every one is in the answer row.
QString TaskLettersWords(const TGame &game);
// Where a letter went, as the answer row stands after it: "Окошки: С, Н.", an empty window
// before the last letter "пусто". Empty once the row is full: the feedback that comes at once
// tells the whole row then (FeedbackWords), so nothing is left to be cut short.
QString PlacementWords(const TGame &game);
// What a feedback says as it shows, the message first, since it comes the moment the picture
// does: a praise with the word the pupil built ("Верно! Коза."), a try-again with its letters
// ("Неправильно, попробуй еще раз. К, З, О, А."). The game's last praise, which follows the
// praise of its last level, is said alone.
QString FeedbackWords(const TGame &game, const QString &message);
