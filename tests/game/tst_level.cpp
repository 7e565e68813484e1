// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Guards level construction: the draws and their order, where each letter lands, the colours,
// the title, the freeing and making of tiles, and level numbers outside 1..9. Does not look at
// judging the answer row.
#include "chars.h"
#include "game.h"
#include "recordingview.h"
#include "scriptedrandom.h"

#include <QtTest/QTest>

#include <algorithm>
#include <set>

namespace {
TGame &WithTask(TGame &game, int level, const QString &word, int colour)
{
    game.Tasks[level].Answer = word;
    game.Tasks[level].Color = WordColors[colour];
    return game;
}

QString GridLetters(const TTask &task)
{
    QString letters;
    for (const auto &row : task.Letters)
        for (const TLetter &cell : row)
            letters += cell.Letter.isEmpty() ? QStringLiteral(".") : cell.Letter;
    return letters;
}

// The colour of every cell, row by row, as its index in LetterColors (-1 for none of them).
QList<int> ColourIndices(const TTask &task)
{
    QList<int> indices;
    for (const auto &row : task.Letters)
        for (const TLetter &cell : row) {
            const auto found = std::find(LetterColors.begin(), LetterColors.end(), cell.Color);
            indices << (found == LetterColors.end() ? -1 : int(found - LetterColors.begin()));
        }
    return indices;
}
} // namespace

class LevelTest : public QObject
{
    Q_OBJECT

private slots:
    void scriptedDrawsPlaceEveryLetter();
    void everyLevelHoldsEighteenDifferentLettersColouredByTheWord();
    void titleNamesLevelAndColour_data();
    void titleNamesLevelAndColour();
    void rebuildingALevelKeepsTheTaskAndDrawsANewLayout();
    void aLevelNumberOutsideTheGameOnlyClearsTheBoard_data();
    void aLevelNumberOutsideTheGameOnlyClearsTheBoard();
    void aTaskWithoutWordGetsEighteenFillers();
};

void LevelTest::scriptedDrawsPlaceEveryLetter()
{
    TScriptedRandom random;
    TRecordingView view;
    TGame game(&view);
    WithTask(game, 1, QStringLiteral("КОЗА"), 0); // blue
    game.Drag.Tag = 0;

    // К, О, З, А: cell 5 is drawn twice for О, so О goes to cell 0.
    random.Script({5, 5, 0, 17, 6});
    // Fillers for cells 1,2,3,4,7..16: К (position 12) is in the grid already, then Б В Г ...
    random.Script({11, 1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 13, 14, 16, 17});
    // Colours of the fourteen fillers: blue (3) is the task colour and is drawn again.
    random.Script({3, 0, 1, 2, 4, 5, 6, 7, 0, 1, 2, 4, 5, 6, 7});
    game.StartLevel(1);
    QVERIFY(random.ScriptUsedUp());

    QCOMPARE(GridLetters(game.Tasks[1]), QStringLiteral("ОБВГДКАЕЁЖИЙЛМНПРЗ"));
    std::vector<int> bounds;
    for (const TDraw &d : random.Draws)
        bounds.push_back(d.n);
    std::vector<int> expected(5, 18);
    expected.insert(expected.end(), 15, 33);
    expected.insert(expected.end(), 15, 8);
    QCOMPARE(bounds, expected);

    const auto &cells = game.Tasks[1].Letters;
    // The word's letters are blue; the fillers take the drawn colours in row order, so any
    // other order of the colour draws puts some colour into another cell.
    const QList<int> colours = {
        3, 0, 1, 2, 4, 3, // О Б В Г Д К
        3, 5, 6, 7, 0, 1, // А Е Ё Ж И Й
        2, 4, 5, 6, 7, 3, // Л М Н П Р З
    };
    QCOMPARE(ColourIndices(game.Tasks[1]), colours);
    QCOMPARE(game.Answer, QVector<int>(4, -1));
    QVERIFY(!game.MPressed());
    QCOMPARE(game.GridsCount, 1);
    QCOMPARE(game.GridColsNum, 6);

    // Title and status come first, then the eighteen tiles row by row, then the repaint.
    QCOMPARE(view.Calls.size(), 21);
    QCOMPARE(view.Calls.first(), QStringLiteral("SetTitle 1. Собери слово из букв синего цвета"));
    QCOMPARE(view.Calls[1], QStringLiteral("SetStatusText "));
    QCOMPARE(view.Calls[2], QStringLiteral("CreateTile 0 0 О"));
    QCOMPARE(view.Calls[3], QStringLiteral("CreateTile 0 1 Б"));
    QCOMPARE(view.Calls[19], QStringLiteral("CreateTile 2 5 З"));
    QCOMPARE(view.Calls.last(), QStringLiteral("RepaintNow"));
    for (const auto &row : cells)
        for (const TLetter &cell : row)
            QVERIFY(view.LiveTiles.contains(cell.Image));
}

void LevelTest::everyLevelHoldsEighteenDifferentLettersColouredByTheWord()
{
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        TScriptedRandom random(seed);
        TRecordingView view;
        TGame game(&view);
        game.AddTasks();
        for (int level = 1; level <= 9; ++level) {
            game.StartLevel(level);
            const TTask &task = game.Tasks[level];
            const int n = CharCount(task.Answer);
            QCOMPARE(game.Answer, QVector<int>(n, -1));
            std::set<QString> letters;
            int inTaskColour = 0;
            for (const auto &row : task.Letters)
                for (const TLetter &cell : row) {
                    QCOMPARE(CharCount(cell.Letter), 1);
                    QVERIFY(CharPos(cell.Letter, Alphabet) >= 1);
                    letters.insert(cell.Letter);
                    const bool inWord = CharPos(cell.Letter, task.Answer) >= 1;
                    QCOMPARE(cell.Color == task.Color.Color, inWord);
                    inTaskColour += inWord;
                    QVERIFY(std::count(LetterColors.begin(), LetterColors.end(), cell.Color) == 1);
                }
            QCOMPARE(letters.size(), std::size_t(18));
            QCOMPARE(inTaskColour, n);
            QCOMPARE(view.LiveTiles.size(), 18);
            QVERIFY(!view.FreedUnknown);
        }
    }
}

void LevelTest::titleNamesLevelAndColour_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QString>("title");
    QTest::newRow("level 1, blue")
        << 1 << 0 << QStringLiteral("1. Собери слово из букв синего цвета");
    QTest::newRow("level 4, grey")
        << 4 << 1 << QStringLiteral("4. Собери слово из букв серого цвета");
    QTest::newRow("level 4, red") << 4 << 2
                                  << QStringLiteral("4. Собери слово из букв красного цвета");
    QTest::newRow("level 9, red") << 9 << 2
                                  << QStringLiteral("9. Собери слово из букв красного цвета");
}

void LevelTest::titleNamesLevelAndColour()
{
    QFETCH(int, level);
    QFETCH(int, colour);
    QFETCH(QString, title);
    TRecordingView view;
    TGame game(&view);
    WithTask(game, level, QStringLiteral("СТЕКЛО"), colour);
    view.StatusText = QStringLiteral("old");
    game.StartLevel(level);
    QCOMPARE(view.Title, title);
    QCOMPARE(view.StatusText, QString());
}

void LevelTest::rebuildingALevelKeepsTheTaskAndDrawsANewLayout()
{
    TScriptedRandom random(3);
    TRecordingView view;
    TGame game(&view);
    game.AddTasks();
    game.StartLevel(5);
    QVERIFY(!game.LaidOutAnew);
    const QString word = game.Tasks[5].Answer;
    const QString title = view.Title;
    QSet<TLetterTile *> before = view.LiveTiles;
    QString layout = GridLetters(game.Tasks[5]);
    bool layoutChanged = false;
    for (int i = 0; i < 5; ++i) {
        game.Drag.Tag = 0;
        game.StartLevel(5);
        QCOMPARE(game.Tasks[5].Answer, word);
        QCOMPARE(view.Title, title);
        QVERIFY(game.LaidOutAnew);
        QVERIFY(!game.MPressed());
        QCOMPARE(view.LiveTiles.size(), 18);
        QVERIFY(!view.LiveTiles.intersects(before));
        QVERIFY(!view.FreedUnknown);
        before = view.LiveTiles;
        layoutChanged |= GridLetters(game.Tasks[5]) != layout;
    }
    QVERIFY(layoutChanged);
}

void LevelTest::aLevelNumberOutsideTheGameOnlyClearsTheBoard_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("0") << 0;
    QTest::newRow("10") << 10;
    QTest::newRow("-1") << -1;
}

void LevelTest::aLevelNumberOutsideTheGameOnlyClearsTheBoard()
{
    QFETCH(int, level);
    TScriptedRandom random(5);
    TRecordingView view;
    TGame game(&view);
    game.AddTasks();
    game.StartLevel(3);
    game.Answer[1] = 7;
    game.Drag.Tag = 0;
    const QVector<int> answer = game.Answer;
    const QString grid = GridLetters(game.Tasks[3]);
    view.Calls.clear();

    game.StartLevel(level);
    QVERIFY(!game.MPressed());
    QVERIFY(view.LiveTiles.isEmpty());
    QCOMPARE(view.Calls, QStringList(18, QStringLiteral("FreeTile")));
    QCOMPARE(game.Answer, answer);
    QCOMPARE(GridLetters(game.Tasks[3]), grid);
    QCOMPARE(game.CurrentWord(), QString());
    QCOMPARE(game.CheckResult(), TResult::Uncomplete);

    // The next real level frees nothing twice.
    game.StartLevel(4);
    QCOMPARE(view.LiveTiles.size(), 18);
    QVERIFY(!view.FreedUnknown);
}

void LevelTest::aTaskWithoutWordGetsEighteenFillers()
{
    TScriptedRandom random(11);
    TGame game;
    WithTask(game, 2, QString(), 1);
    game.StartLevel(2);
    QVERIFY(game.Answer.isEmpty());
    std::set<QString> letters;
    for (const auto &row : game.Tasks[2].Letters)
        for (const TLetter &cell : row) {
            letters.insert(cell.Letter);
            QVERIFY(cell.Color != WordColors[1].Color);
        }
    QCOMPARE(letters.size(), std::size_t(18));
}

QTEST_GUILESS_MAIN(LevelTest)
#include "tst_level.moc"
