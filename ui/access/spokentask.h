// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The task as a child hears it: the level read as a word, then the task in full sentences.
#pragma once

#include <QString>

// "Третий уровень. Собери слово из букв красного цвета." for level 3 and "красного"; a level
// outside 1..9 is left out.
QString SpokenTask(int LevelNum, const QString &ColorName);
