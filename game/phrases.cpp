// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phrases.h"

#include <array>

namespace {
// The task's words, shared by what is shown and what is heard.
QString Task(const QString &ColorName)
{
    return QStringLiteral("Собери слово из букв ") + ColorName + QStringLiteral(" цвета");
}

// A digit would be read as a number ("три"); the title means the third level.
const std::array<const char *, 9> LevelWords = {
    "Первый", "Второй", "Третий", "Четвёртый", "Пятый", "Шестой", "Седьмой", "Восьмой", "Девятый",
};
} // namespace

QString TaskTitle(int LevelNum, const QString &ColorName)
{
    return QString::number(LevelNum) + QStringLiteral(". ") + Task(ColorName);
}

QString SpokenTask(int LevelNum, const QString &ColorName)
{
    const QString task = Task(ColorName) + QLatin1Char('.');
    if (LevelNum < 1 || LevelNum > int(LevelWords.size()))
        return task;
    return QString::fromUtf8(LevelWords[LevelNum - 1]) + QStringLiteral(" уровень. ") + task;
}
