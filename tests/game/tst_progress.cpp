// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Guards judging the answer row and moving the game on: the three results, the feedback asked
// for and its order against the rebuilding, the end of a game, and a thousand whole games
// played in data with the invariants of the game state checked after every drop.
#include "chars.h"
#include "game.h"
#include "recordingview.h"
#include "scriptedrandom.h"

#include <QtTest/QTest>

#include <numeric>
#include <random>

namespace {
// The home-cell number of the cell holding letter, -1 if none does.
int CellOf(const TGame &game, const QString &letter)
{
    for (int n = 0; n < TaskGridCells; ++n) {
        const TCoords cell = NumToCoords(n);
        if (game.CurrentTask()->Letters[cell.r][cell.c].Letter == letter)
            return n;
    }
    return -1;
}

// The home-cell numbers of the word's letters, in the order of the word.
QVector<int> RightCells(const TGame &game)
{
    QVector<int> cells;
    const QString word = game.CurrentWord();
    for (int i = 1; i <= CharCount(word); ++i)
        cells << CellOf(game, CharCopy(word, i, 1));
    return cells;
}

// A cell whose letter is not in the word.
int FillerCell(const TGame &game)
{
    for (int n = 0; n < TaskGridCells; ++n)
        if (!RightCells(game).contains(n))
            return n;
    return -1;
}

// Fills the answer row from a pattern, one character a slot: a digit k is the tile of the
// word's k-th letter (from 0), 'f' a filler tile, '-' an empty slot, '~' the number -2.
void FillAnswer(TGame &game, const QString &pattern)
{
    const QVector<int> right = RightCells(game);
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar ch = pattern[i];
        game.Answer[i] = ch == '-'   ? -1
                         : ch == '~' ? -2
                         : ch == 'f' ? FillerCell(game)
                                     : right[ch.digitValue()];
    }
}

} // namespace

class ProgressTest : public QObject
{
    Q_OBJECT

private slots:
    void answerRowIsJudged_data();
    void answerRowIsJudged();
    void answerHasFindsRecordedTiles();
    void anEmptyAnswerRowIsCorrectAndHoldsNothing();
    void resultMovesTheGameOn_data();
    void resultMovesTheGameOn();
    void lastLevelPraisesTwiceThenStartsANewGame();
    void aFeedbackHeldByTheViewHoldsTheGameUntilItEnds_data();
    void aFeedbackHeldByTheViewHoldsTheGameUntilItEnds();
    void aThousandGamesKeepTheStateSound();
};

void ProgressTest::answerRowIsJudged_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<TResult>("result");
    QTest::newRow("letters in order") << "КОЗА"
                                      << "0123" << TResult::Correct;
    QTest::newRow("six letters in order") << "СВИТЕР"
                                          << "012345" << TResult::Correct;
    QTest::newRow("two swapped") << "КОЗА"
                                 << "1023" << TResult::Uncorrect;
    QTest::newRow("a filler in the last slot") << "ЗЕБРА"
                                               << "0123f" << TResult::Uncorrect;
    QTest::newRow("one slot empty") << "КОЗА"
                                    << "01-3" << TResult::Uncomplete;
    QTest::newRow("wrong letters but a slot empty") << "КОЗА"
                                                    << "ff-"
                                                       "3"
                                                    << TResult::Uncomplete;
    QTest::newRow("first slot empty") << "КОЗА"
                                      << "-123" << TResult::Uncomplete;
    QTest::newRow("any negative entry is empty") << "КОЗА"
                                                 << "012~" << TResult::Uncomplete;
}

void ProgressTest::answerRowIsJudged()
{
    QFETCH(QString, word);
    QFETCH(QString, pattern);
    QFETCH(TResult, result);
    TScriptedRandom random(9);
    TGame game;
    game.Tasks[1].Answer = word;
    game.Tasks[1].Color = WordColors[0];
    game.StartLevel(1);
    FillAnswer(game, pattern);
    QCOMPARE(game.CheckResult(), result);
}

void ProgressTest::answerHasFindsRecordedTiles()
{
    TScriptedRandom random(4);
    TGame game;
    game.AddTasks();
    game.StartLevel(1);
    QVERIFY(!game.AnswerHas(0));
    game.Answer[2] = 13;
    QVERIFY(game.AnswerHas(13));
    QVERIFY(!game.AnswerHas(12));
    QVERIFY(game.AnswerHas(-1));
}

void ProgressTest::anEmptyAnswerRowIsCorrectAndHoldsNothing()
{
    TGame game;
    QCOMPARE(game.CheckResult(), TResult::Correct);
    for (int n = -1; n <= 17; ++n)
        QVERIFY(!game.AnswerHas(n));
}

void ProgressTest::resultMovesTheGameOn_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("feedback");
    QTest::addColumn<int>("levelAfter");
    QTest::addColumn<bool>("rebuilt");
    QTest::newRow("correct on level 3") << 3 << "0123" << QStringList{"ShowYes "} << 4 << true;
    QTest::newRow("correct on level 8") << 8 << "012345" << QStringList{"ShowYes "} << 9 << true;
    QTest::newRow("wrong on level 5") << 5 << "10234" << QStringList{"ShowNo "} << 5 << true;
    QTest::newRow("incomplete on level 2") << 2 << "012-" << QStringList{} << 2 << false;
}

void ProgressTest::resultMovesTheGameOn()
{
    QFETCH(int, level);
    QFETCH(QString, pattern);
    QFETCH(QStringList, feedback);
    QFETCH(int, levelAfter);
    QFETCH(bool, rebuilt);
    TScriptedRandom random(21);
    TRecordingView view;
    TGame game(&view);
    game.AddTasks();
    game.StartLevel(level);
    const QString word = game.CurrentWord();
    const TWordColor colour = game.Tasks[level].Color;
    FillAnswer(game, pattern);
    const QVector<int> answer = game.Answer;
    view.Calls.clear();

    game.ApplyResult();
    QCOMPARE(game.LevelNum, levelAfter);
    QCOMPARE(view.CallsStartingWith("Show"), feedback);
    if (!rebuilt) {
        QVERIFY(view.Calls.isEmpty());
        QCOMPARE(game.Answer, answer);
        return;
    }
    // The finished row stays on screen through the feedback: nothing is freed before it ends.
    QCOMPARE(view.Calls.mid(0, feedback.size()), feedback);
    QCOMPARE(view.Calls.mid(feedback.size(), 18), QStringList(18, "FreeTile"));
    QCOMPARE(view.LiveTiles.size(), 18);
    QCOMPARE(game.Answer, QVector<int>(CharCount(game.CurrentWord()), -1));
    if (levelAfter == level) {
        QCOMPARE(game.CurrentWord(), word);
        QCOMPARE(game.Tasks[level].Color.ColorName, colour.ColorName);
    }
}

void ProgressTest::lastLevelPraisesTwiceThenStartsANewGame()
{
    TScriptedRandom random(33);
    TRecordingView view;
    TGame game(&view);
    const QStringList previousWords = {"КОЗА",  "КОНЬ",   "КРЕМ",   "ЗЕБРА", "ЛИМОН",
                                       "СВЕЧА", "КОМПАС", "ПЛАТЬЕ", "СВИТЕР"};
    for (int t = 1; t <= 9; ++t) {
        game.Tasks[t].Answer = previousWords[t - 1];
        game.Tasks[t].Color = WordColors[0]; // blue
    }
    game.StartLevel(9);
    FillAnswer(game, "012345");
    // The new set, every word taken at its first draw: ОЧКИ in red, then СНЕГ ТИГР СЛИВА ПЕТУХ
    // ЗЕБРА СТЕКЛО КОМПАС ПЛАТЬЕ in blue.
    random.Script({3, 2, 4, 0, 5, 0, 9, 0, 10, 0, 6, 0, 14, 0, 11, 0, 12, 0});
    // Level 1 puts the letters of its word into cells 0 to 3.
    random.Script({0, 1, 2, 3});
    view.Calls.clear();

    game.ApplyResult();
    QVERIFY(random.ScriptUsedUp());
    QCOMPARE(view.Calls.mid(0, 2),
             (QStringList{"ShowYes ", QStringLiteral("ShowYes Ты прошел всю игру!")}));
    // The tiles of level 9 are freed by building level 1 of the new game.
    QCOMPARE(view.Calls.mid(2, 18), QStringList(18, "FreeTile"));
    QCOMPARE(game.LevelNum, 1);
    QVERIFY(!view.FreedUnknown);
    // A new task set was drawn: every level has another word than in the game before.
    for (int t = 1; t <= 9; ++t)
        QVERIFY(game.Tasks[t].Answer != previousWords[t - 1]);
    // Level 1 is built from the new set, not from the blue КОЗА of the game before: the title
    // names red and the red cells spell the new word.
    QCOMPARE(view.Calls[20], QStringLiteral("SetTitle 1. Собери слово из букв красного цвета"));
    QString red;
    for (const auto &row : game.Tasks[1].Letters)
        for (const TLetter &cell : row)
            if (cell.Color == WordColors[2].Color)
                red += cell.Letter;
    QCOMPARE(red, QStringLiteral("ОЧКИ"));
}

void ProgressTest::aFeedbackHeldByTheViewHoldsTheGameUntilItEnds_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("feedback");
    QTest::addColumn<int>("levelAfter");
    QTest::newRow("praise on level 3") << 3 << "0123" << QStringList{"ShowYes "} << 4;
    QTest::newRow("try-again on level 5") << 5 << "10234" << QStringList{"ShowNo "} << 5;
    QTest::newRow("try-again on the last level") << 9 << "102345" << QStringList{"ShowNo "} << 9;
    QTest::newRow("the last level")
        << 9 << "012345" << QStringList{"ShowYes ", QStringLiteral("ShowYes Ты прошел всю игру!")}
        << 1;
}

void ProgressTest::aFeedbackHeldByTheViewHoldsTheGameUntilItEnds()
{
    QFETCH(int, level);
    QFETCH(QString, pattern);
    QFETCH(QStringList, feedback);
    QFETCH(int, levelAfter);
    TScriptedRandom random(45);
    TRecordingView view;
    view.HoldFeedback = true;
    TGame game(&view);
    game.AddTasks();
    QStringList words;
    for (int t = 1; t <= 9; ++t)
        words << game.Tasks[t].Answer;
    game.StartLevel(level);
    FillAnswer(game, pattern);
    const QVector<int> answer = game.Answer;
    view.Calls.clear();

    game.ApplyResult();
    for (const QString &shown : feedback) {
        // The finished row stays as it is, its tiles on screen, until the view says it is over;
        // a drop that reaches the game meanwhile is not judged again.
        QCOMPARE(view.Calls, QStringList{shown});
        QVERIFY(game.FeedbackPending());
        game.ApplyResult();
        QCOMPARE(view.Calls, QStringList{shown});
        QCOMPARE(game.LevelNum, level);
        QCOMPARE(game.Answer, answer);
        view.Calls.clear();
        view.EndFeedback();
    }
    QVERIFY(!game.FeedbackPending());
    QCOMPARE(game.LevelNum, levelAfter);
    QCOMPARE(view.Calls.mid(0, 18), QStringList(18, "FreeTile"));
    QCOMPARE(view.LiveTiles.size(), 18);
    QCOMPARE(game.Answer, QVector<int>(CharCount(game.CurrentWord()), -1));
    QStringList wordsAfter;
    for (int t = 1; t <= 9; ++t)
        wordsAfter << game.Tasks[t].Answer;
    // Only the end of a game draws a new task set.
    QCOMPARE(wordsAfter == words, levelAfter != 1);

    // An end reported again, with no feedback up, changes nothing.
    view.Calls.clear();
    view.EndFeedback();
    QVERIFY(view.Calls.isEmpty());
    QCOMPARE(game.LevelNum, levelAfter);
}

void ProgressTest::aThousandGamesKeepTheStateSound()
{
    const std::uint32_t seed = std::random_device{}();
    qInfo("seed %u", seed);
    TScriptedRandom random(seed); // nothing scripted: a seeded source that replays the failure
    std::mt19937 pupil(seed + 1);

    TRecordingView view;
    TGame game(&view);
    game.AddTasks();
    game.StartLevel(1);

    auto checkInvariants = [&] {
        QVERIFY(game.LevelNum >= 1 && game.LevelNum <= 9);
        QCOMPARE(game.GridsCount, 1);
        QCOMPARE(game.GridColsNum, 6);
        QCOMPARE(game.Answer.size(), CharCount(game.CurrentWord()));
        QSet<int> held;
        for (int entry : game.Answer) {
            QVERIFY(entry == -1 || (entry >= 0 && entry <= 17));
            if (entry != -1) {
                QVERIFY(!held.contains(entry));
                held.insert(entry);
            }
        }
        QCOMPARE(view.LiveTiles.size(), 18);
        for (const auto &row : game.CurrentTask()->Letters)
            for (const TLetter &cell : row)
                QVERIFY(view.LiveTiles.contains(cell.Image));
        QVERIFY(!view.FreedUnknown);
    };

    int gamesDone = 0, wrongAnswers = 0;
    while (gamesDone < 1000) {
        const int level = game.LevelNum;
        QVector<int> tiles = RightCells(game);
        const bool wrong = std::bernoulli_distribution(0.3)(pupil);
        if (wrong) {
            std::swap(tiles[0], tiles[1 + int(pupil() % (tiles.size() - 1))]);
            ++wrongAnswers;
        }
        // The pupil fills the slots in any order; the row is judged after every drop.
        QVector<int> order(tiles.size());
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), pupil);
        view.Calls.clear();
        for (int k = 0; k < order.size(); ++k) {
            game.Answer[order[k]] = tiles[order[k]];
            game.ApplyResult();
            checkInvariants();
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("seed %1, game %2").arg(seed).arg(gamesDone)));
            if (k + 1 < order.size())
                QCOMPARE(game.LevelNum, level);
        }
        if (wrong) {
            QCOMPARE(view.CallsStartingWith("Show"), QStringList{"ShowNo "});
            QCOMPARE(game.LevelNum, level);
        } else if (level < 9) {
            QCOMPARE(view.CallsStartingWith("Show"), QStringList{"ShowYes "});
            QCOMPARE(game.LevelNum, level + 1);
        } else {
            QCOMPARE(view.CallsStartingWith("Show").size(), 2);
            QCOMPARE(game.LevelNum, 1);
            ++gamesDone;
        }
    }
    QVERIFY(wrongAnswers > 1000);
}

QTEST_GUILESS_MAIN(ProgressTest)
#include "tst_progress.moc"
