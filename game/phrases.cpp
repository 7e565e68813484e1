// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "phrases.h"

#include "game.h"

#include <QStringList>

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

QString EmptyWindowWord()
{
    return QStringLiteral("пусто");
}

// The letters of the answer row up to its last letter, an empty window among them "пусто".
QStringList RowLetters(const TGame &game)
{
    QStringList letters;
    int last = -1;
    for (int slot = 0; slot < game.Answer.size(); ++slot) {
        const TLetter *letter = game.SlotLetter(slot);
        letters << (letter ? letter->Letter : EmptyWindowWord());
        if (letter)
            last = slot;
    }
    return letters.mid(0, last + 1);
}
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

QString ColourLettersWord(const QString &ColorName)
{
    // The genitive's "-его" is a soft stem ("синего", "синие"), "-ого" a hard one ("серого",
    // "серые").
    const QString stem = ColorName.left(ColorName.size() - 3);
    const QString plural = stem + (ColorName.endsWith(QStringLiteral("его"))
                                       ? QStringLiteral("ие")
                                       : QStringLiteral("ые"));
    return plural.left(1).toUpper() + plural.mid(1);
}

QString TaskLettersWords(const TGame &game)
{
    const TTask *task = game.CurrentTask();
    if (!task)
        return {};
    QStringList rows;
    for (int r = 0; r < TaskGridHeight; ++r) {
        QStringList letters;
        for (int c = 0; c < TaskGridWidth; ++c) {
            const TLetter &letter = task->Letters[r][c];
            if (letter.Color == task->Color.Color && !game.AnswerHas(r * TaskGridWidth + c))
                letters << letter.Letter;
        }
        if (!letters.isEmpty())
            rows << QStringLiteral("ряд %1 — ").arg(r + 1) + letters.join(QStringLiteral(", "));
    }
    if (rows.isEmpty())
        return {};
    return ColourLettersWord(task->Color.ColorName) + QStringLiteral(": ") +
           rows.join(QStringLiteral("; ")) + QLatin1Char('.');
}

QString PlacementWords(const TGame &game)
{
    if (game.RowFull())
        return {};
    return QStringLiteral("Окошки: ") + RowLetters(game).join(QStringLiteral(", ")) +
           QLatin1Char('.');
}

QString FeedbackWords(const TGame &game, const QString &message)
{
    if (!game.FeedbackJudgesRow() || !game.RowFull())
        return message;
    if (game.CheckResult() == TResult::Correct) {
        const QString word = game.CurrentWord().toLower();
        return message + QLatin1Char(' ') + word.left(1).toUpper() + word.mid(1) +
               QLatin1Char('.');
    }
    return message + QStringLiteral(". ") + RowLetters(game).join(QStringLiteral(", ")) +
           QLatin1Char('.');
}
