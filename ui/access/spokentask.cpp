// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spokentask.h"

#include <array>

namespace {
// A digit would be read as a number ("три"); the title means the third level.
const std::array<const char *, 9> LevelWords = {
    "Первый", "Второй", "Третий", "Четвёртый", "Пятый", "Шестой", "Седьмой", "Восьмой", "Девятый",
};
} // namespace

QString SpokenTask(int LevelNum, const QString &ColorName)
{
    const QString task = QStringLiteral("Собери слово из букв %1 цвета.").arg(ColorName);
    if (LevelNum < 1 || LevelNum > int(LevelWords.size()))
        return task;
    return QString::fromUtf8(LevelWords[LevelNum - 1]) + QStringLiteral(" уровень. ") + task;
}
