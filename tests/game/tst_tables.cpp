// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Guards the fixed tables, the character-counting helpers and the random source. Does not
// look at how a game uses them.
#include "chars.h"
#include "game.h"
#include "random.h"
#include "tables.h"

#include <QtTest/QTest>

#include <algorithm>
#include <set>

// Pins the values that other code relies on by position or by count: the word list, the alphabet,
// the two colour tables and the phrases. It then checks the helpers that count characters from 1
// and cells from 0, the state of a TGame nobody has started, and the range, spread and
// repeatability of random draws. The slots share no members, so each can run alone. A change to a
// table has to be matched by the numbers written here.
class TablesTest : public QObject
{
    Q_OBJECT

private slots:
    void wordListHoldsEnoughWordsOfEachLength_data();
    void wordListHoldsEnoughWordsOfEachLength();
    void everyWordIsMadeOfDifferentAlphabetLetters();
    void alphabetHasThirtyThreeLettersWithYoSeventh();
    void taskColoursStandOnceAmongLetterColours_data();
    void taskColoursStandOnceAmongLetterColours();
    void letterColoursAndPhrasesAreApart();
    void charactersAreCountedInCodePoints_data();
    void charactersAreCountedInCodePoints();
    void homeCellNumbersNameRowAndColumn_data();
    void homeCellNumbersNameRowAndColumn();
    void aNewGameStartsEmpty();
    void randomStaysInRangeAndReachesEveryValue_data();
    void randomStaysInRangeAndReachesEveryValue();
    void sameSeedGivesSameDraws();
};

void TablesTest::wordListHoldsEnoughWordsOfEachLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("words");
    // A game draws three different words of each length; the list has more to choose from.
    QTest::newRow("four letters") << 4 << 6;
    QTest::newRow("five letters") << 5 << 5;
    QTest::newRow("six letters") << 6 << 4;
}

void TablesTest::wordListHoldsEnoughWordsOfEachLength()
{
    QFETCH(int, length);
    QFETCH(int, words);
    // The rows ask for 6, 5 and 4 words, which add up to these 15, so a word of any other length
    // cannot slip into the list.
    QCOMPARE(int(WordList.size()), 15);
    QCOMPARE(std::count_if(WordList.begin(), WordList.end(),
                           [&](const QString &word) { return CharCount(word) == length; }),
             words);
    // A set drops duplicates, so equal sizes mean that no word is listed twice.
    QCOMPARE(std::set<QString>(WordList.begin(), WordList.end()).size(), WordList.size());
    for (const QString &word : WordList) {
        QCOMPARE(word, word.toUpper());
        // Two bytes a letter: a byte count would double every length.
        QCOMPARE(word.toUtf8().size(), 2 * CharCount(word));
    }
}

void TablesTest::everyWordIsMadeOfDifferentAlphabetLetters()
{
    for (const QString &word : WordList) {
        std::set<QString> seen;
        for (int i = 1; i <= CharCount(word); ++i) {
            const QString letter = CharCopy(word, i, 1);
            // CharPos counts from 1 and gives 0 for a letter it does not find, hence the test for
            // at least 1.
            QVERIFY2(CharPos(letter, Alphabet) >= 1, qPrintable(word));
            // insert() reports false in second for a letter already seen. Repeated letters would
            // break code that finds a tile by its letter, as CellOf in tst_progress.cpp does: both
            // places in the word would lead to the same cell.
            QVERIFY2(seen.insert(letter).second, qPrintable(word));
        }
    }
}

void TablesTest::alphabetHasThirtyThreeLettersWithYoSeventh()
{
    QCOMPARE(CharCount(Alphabet), 33);
    QCOMPARE(Alphabet.toUtf8().size(), 66);
    // Ё is checked with both its neighbours because its code point lies outside the run from А to
    // Я; an alphabet built or sorted by code point would misplace it.
    QCOMPARE(CharCopy(Alphabet, 6, 1), QStringLiteral("Е"));
    QCOMPARE(CharCopy(Alphabet, 7, 1), QStringLiteral("Ё"));
    QCOMPARE(CharCopy(Alphabet, 8, 1), QStringLiteral("Ж"));
    QCOMPARE(CharCopy(Alphabet, 33, 1), QStringLiteral("Я"));
    std::set<QString> letters;
    for (int p = 1; p <= 33; ++p)
        letters.insert(CharCopy(Alphabet, p, 1));
    // Together with the count of 33 above, 33 different letters prove that none is repeated.
    QCOMPARE(letters.size(), std::size_t(33));
}

void TablesTest::taskColoursStandOnceAmongLetterColours_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<uint>("color");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("letterIndex");
    // The colour values keep blue in the high byte of the three and red in the low one, so blue is
    // 0x00FF0000 and red 0x000000FF, the reverse of the usual RGB notation.
    QTest::newRow("blue") << 0 << 0x00FF0000u << QStringLiteral("синего") << 3;
    QTest::newRow("grey") << 1 << 0x00808080u << QStringLiteral("серого") << 5;
    QTest::newRow("red") << 2 << 0x000000FFu << QStringLiteral("красного") << 7;
}

void TablesTest::taskColoursStandOnceAmongLetterColours()
{
    QFETCH(int, task);
    QFETCH(uint, color);
    QFETCH(QString, name);
    QFETCH(int, letterIndex);
    QCOMPARE(WordColors[task].Color, color);
    QCOMPARE(WordColors[task].ColorName, name);
    // The count must be exactly 1: 0 would mean that the task colour is missing from the letter
    // colours, 2 that two entries look the same.
    QCOMPARE(std::count(LetterColors.begin(), LetterColors.end(), color), 1);
    QCOMPARE(LetterColors[letterIndex].Color, color);
}

void TablesTest::letterColoursAndPhrasesAreApart()
{
    // Eight colours a pupil can tell apart by name (magenta is the pink a child sees), the named
    // colours among them at their places.
    std::set<TGraphicsColor> colours;
    std::set<QString> words;
    for (const TLetterColor &colour : LetterColors) {
        colours.insert(colour.Color);
        QVERIFY(!QString::fromUtf8(colour.Word).isEmpty());
        words.insert(QString::fromUtf8(colour.Word));
    }
    // Both sets must be as large as the table, so neither a colour value nor its spoken word may
    // occur twice.
    QCOMPARE(colours.size(), LetterColors.size());
    QCOMPARE(words.size(), LetterColors.size());
    // Places 1, 2 and 4 are fixed here; places 3, 5 and 7 are fixed by the task colour rows above.
    QCOMPARE(LetterColors[1].Color, clGreen);
    QCOMPARE(LetterColors[2].Color, clLightGreen);
    QCOMPARE(LetterColors[4].Color, clOrange);
    QCOMPARE(clGreen, 0x00009900u);

    // Three different praises, each an exclamation; one request to try again, with "еще"
    // spelled with е, not ё.
    QCOMPARE(std::set<QString>(HappyPhrases.begin(), HappyPhrases.end()).size(), std::size_t(3));
    // The size check rules out a phrase that is nothing but the exclamation mark.
    for (const QString &praise : HappyPhrases)
        QVERIFY(praise.size() > 1 && praise.endsWith(QLatin1Char('!')));
    QVERIFY(SadPhrases[0].contains(QStringLiteral("еще")));
    QVERIFY(!SadPhrases[0].contains(QStringLiteral("ё")));
}

void TablesTest::charactersAreCountedInCodePoints_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("charAtPos");
    QTest::newRow("Cyrillic word") << QStringLiteral("ПЛАТЬЕ") << 6 << 5 << QStringLiteral("Ь");
    QTest::newRow("empty") << QString() << 0 << 1 << QString();
    // Position 5 of a four-letter word yields an empty string, not an error.
    QTest::newRow("past the end") << QStringLiteral("КОЗА") << 4 << 5 << QString();
    // A character outside the basic plane takes two UTF-16 units but is one character.
    QTest::newRow("astral character")
        << QString::fromUtf8("\xF0\x9F\x98\x80Я") << 2 << 2 << QStringLiteral("Я");
}

void TablesTest::charactersAreCountedInCodePoints()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(int, pos);
    QFETCH(QString, charAtPos);
    QCOMPARE(CharCount(text), count);
    QCOMPARE(CharCopy(text, pos, 1), charAtPos);
    // Rows that expect no character have nothing to search for, so the reverse lookup is left out
    // for them.
    if (!charAtPos.isEmpty())
        QCOMPARE(CharPos(charAtPos, text), pos);
    // Щ occurs in none of the rows, which makes this the check that "not found" is 0, a value no
    // real position can have.
    QCOMPARE(CharPos(QStringLiteral("Щ"), text), 0);
}

void TablesTest::homeCellNumbersNameRowAndColumn_data()
{
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("c");
    QTest::newRow("0") << 0 << 0 << 0;
    QTest::newRow("5") << 5 << 0 << 5;
    QTest::newRow("6") << 6 << 1 << 0;
    // Rows are six cells wide: 17 = 2 * 6 + 5, the last cell of the third row.
    QTest::newRow("17") << 17 << 2 << 5;
}

void TablesTest::homeCellNumbersNameRowAndColumn()
{
    QFETCH(int, num);
    QFETCH(int, r);
    QFETCH(int, c);
    QCOMPARE(NumToCoords(num).r, r);
    QCOMPARE(NumToCoords(num).c, c);
}

void TablesTest::aNewGameStartsEmpty()
{
    TGame game;
    QCOMPARE(game.LevelNum, 0);
    QCOMPARE(game.GridsCount, 0);
    QCOMPARE(game.GridColsNum, 0);
    QVERIFY(game.Answer.isEmpty());
    QVERIFY(!game.MPressed());
    QVERIFY(game.CurrentTask() == nullptr);
    for (int t = 1; t <= 9; ++t)
        QVERIFY(game.Tasks[t].Answer.isEmpty());
    // Tasks are numbered from 1 to 9, and the numbers on either side throw instead of reaching a
    // neighbouring element.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, game.Tasks[0]);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, game.Tasks[10]);
}

void TablesTest::randomStaysInRangeAndReachesEveryValue_data()
{
    QTest::addColumn<int>("n");
    // 1 is the edge case where 0 is the only possible result; 15 and 33 are the sizes of the word
    // list and the alphabet.
    for (int n : {1, 3, 8, 15, 18, 33, 34})
        QTest::addRow("Random(%d)", n) << n;
}

void TablesTest::randomStaysInRangeAndReachesEveryValue()
{
    QFETCH(int, n);
    std::vector<int> hits(static_cast<std::size_t>(n));
    // The number of draws grows with n so that the expected share stays at 2000 a value and one
    // pair of limits suits every row: for 34 it is 68000 draws.
    const int draws = 2000 * n;
    for (int i = 0; i < draws; ++i) {
        const int v = Random(n);
        // This must come before the count: QVERIFY leaves the function on failure, so a value out
        // of range never indexes hits.
        QVERIFY(v >= 0 && v < n);
        ++hits[static_cast<std::size_t>(v)];
    }
    // 2000 expected hits a value: a share below 1700 or above 2300 is more than six deviations.
    for (int h : hits)
        QVERIFY2(h > 1700 && h < 2300, qPrintable(QString::number(h)));
}

void TablesTest::sameSeedGivesSameDraws()
{
    TStdRandomSource a, b;
    a.Seed(42);
    b.Seed(42);
    // The two sources draw in turn, so the test also fails if they advance one common sequence
    // instead of each keeping its own.
    for (int i = 0; i < 100; ++i)
        QCOMPARE(a.Random(34), b.Random(34));
}

QTEST_GUILESS_MAIN(TablesTest)
#include "tst_tables.moc"
