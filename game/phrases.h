// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The task of a level as the pupil reads it in the title and as a child hears it read aloud.
#pragma once

#include <QString>

// "3. Собери слово из букв красного цвета" for level 3 and "красного".
QString TaskTitle(int LevelNum, const QString &ColorName);
// "Третий уровень. Собери слово из букв красного цвета." for level 3 and "красного": the level
// read as a word, then the task in full sentences; a level outside 1..9 is left out.
QString SpokenTask(int LevelNum, const QString &ColorName);
