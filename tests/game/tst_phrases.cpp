// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards the task's words: the title as the pupil reads it and the sentence read aloud, the
// level a word there; and what a pupil playing by ear hears of a board: the task's letters by
// rows, where Tab takes the cursor, the row after a placement and the feedback with the word.
// Does not guard how the sentences reach a screen reader (tst_accessibility) or a voice
// (tst_speech).
#include "phrases.h"

#include "game.h"
#include "recordingview.h"

#include <QtTest/QTest>

// Compares Russian sentences and cell numbers, worked out by hand, with what the phrase functions
// and the game return. Qt Test calls each _data function first and then runs the test of the same
// name once per row, so column names and types must match the QFETCH lines. The title, sentence
// and plural tests pass plain values; the others build a fresh TBoardFixture, fill its answer row
// and read the words or the next cell from its game. Where feedback is tested, ApplyResult has to
// come after the letters are placed and before the words are asked for.
class PhrasesTest : public QObject
{
    Q_OBJECT

private slots:
    void theTitleNamesTheLevelAndTheColour_data();
    void theTitleNamesTheLevelAndTheColour();
    void theSentenceReadsTheLevelAsAWord_data();
    void theSentenceReadsTheLevelAsAWord();
    void theTaskLettersAreNamedInThePlural_data();
    void theTaskLettersAreNamedInThePlural();
    void theTaskLettersLeftAreSaidByRows_data();
    void theTaskLettersLeftAreSaidByRows();
    void tabGoesRoundTheTaskLettersLeft_data();
    void tabGoesRoundTheTaskLettersLeft();
    void aPlacementSaysTheRowUntilItIsFull_data();
    void aPlacementSaysTheRowUntilItIsFull();
    void theFeedbackTellsWhatWasBuilt_data();
    void theFeedbackTellsWhatWasBuilt();
    void theGamesLastPraiseIsSaidAlone();
};

namespace {
// A board of КОЗА in blue: К at (0, 1), О at (0, 4), З at (1, 2), А at (2, 5), every other cell
// a grey filler, one of them the same letter as the word's (О at (2, 0)) but not its colour.
constexpr int K = 1, O = 4, Z = 8, A = 17, GreyO = 12;

// Builds the board by hand instead of through StartLevel, so no random draw moves a letter and the
// expected texts can name fixed rows. View stands before Game because Game is constructed with its
// address.
struct TBoardFixture
{
    TRecordingView View;
    TGame Game{&View};

    explicit TBoardFixture(int level = 1, int colour = 0)
    {
        // Without the hold, ApplyResult would go straight on to rebuild the board, and the tests
        // would read a new row instead of the judged one.
        View.HoldFeedback = true;
        // CellLetter is given a cell number but no level, so the level is set before Letter() is
        // used below.
        Game.LevelNum = level;
        TTask &task = Game.Tasks[level];
        task.Answer = QStringLiteral("КОЗА");
        task.Color = WordColors[colour];
        // Eighteen letters, one per cell, none of them К, О, З or А; the second О is put in on
        // purpose further down.
        const QString fillers = QStringLiteral("БВГДЕЖИЙЛМНПРСТУФХ");
        // Fillers are grey unless the task itself is grey; then they take another colour, so that
        // colour alone still tells the word's letters from the rest.
        for (int cell = 0; cell < TaskGridCells; ++cell)
            Letter(cell) = {fillers.mid(cell, 1), 0x00808080 == task.Color.Color ? 0x000000FFu
                                                                               : 0x00808080u};
        Letter(K).Letter = QStringLiteral("К");
        Letter(O).Letter = QStringLiteral("О");
        Letter(Z).Letter = QStringLiteral("З");
        Letter(A).Letter = QStringLiteral("А");
        Letter(GreyO).Letter = QStringLiteral("О");
        // GreyO is left out here and keeps the filler colour, which makes it the same letter as O
        // but not a task letter.
        for (int cell : {K, O, Z, A})
            Letter(cell).Color = task.Color.Color;
        // A new game's row has no slots at all; four empty ones are needed before anything can be
        // placed.
        Game.Answer = QVector<int>(4, -1);
    }
    TLetter &Letter(int cell) { return *Game.CellLetter(cell); }
    // Puts the cells into the row in list order, each in the slot the game itself picks: {K, Z, O,
    // A} reads К, З, О, А. The row is not judged here; that takes a separate ApplyResult.
    void Place(const QList<int> &cells)
    {
        for (int cell : cells)
            Game.Place(cell, Game.FreeSlotFor(cell));
    }
};
} // namespace

void PhrasesTest::theTitleNamesTheLevelAndTheColour_data()
{
    // String literals streamed into a QString column are stored as QString, so the rows below need
    // no QStringLiteral.
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("title");
    QTest::newRow("1, blue") << 1 << "синего"
                             << "1. Собери слово из букв синего цвета";
    QTest::newRow("9, red") << 9 << "красного"
                            << "9. Собери слово из букв красного цвета";
}

void PhrasesTest::theTitleNamesTheLevelAndTheColour()
{
    QFETCH(int, level);
    QFETCH(QString, colour);
    QFETCH(QString, title);
    QCOMPARE(TaskTitle(level, colour), title);
}

void PhrasesTest::theSentenceReadsTheLevelAsAWord_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("1") << 1 << "Первый уровень. Собери слово из букв синего цвета.";
    QTest::newRow("2") << 2 << "Второй уровень. Собери слово из букв синего цвета.";
    QTest::newRow("3") << 3 << "Третий уровень. Собери слово из букв синего цвета.";
    QTest::newRow("4, with ё for the stress")
        << 4 << "Четвёртый уровень. Собери слово из букв синего цвета.";
    QTest::newRow("5") << 5 << "Пятый уровень. Собери слово из букв синего цвета.";
    QTest::newRow("6") << 6 << "Шестой уровень. Собери слово из букв синего цвета.";
    QTest::newRow("7") << 7 << "Седьмой уровень. Собери слово из букв синего цвета.";
    QTest::newRow("8") << 8 << "Восьмой уровень. Собери слово из букв синего цвета.";
    QTest::newRow("9") << 9 << "Девятый уровень. Собери слово из букв синего цвета.";
    // Outside 1..9 only the opening sentence with the level's name is dropped; the task itself is
    // still read.
    QTest::newRow("no level 0") << 0 << "Собери слово из букв синего цвета.";
    QTest::newRow("no level 10") << 10 << "Собери слово из букв синего цвета.";
}

void PhrasesTest::theSentenceReadsTheLevelAsAWord()
{
    QFETCH(int, level);
    QFETCH(QString, sentence);
    QCOMPARE(SpokenTask(level, QStringLiteral("синего")), sentence);
}

void PhrasesTest::theTaskLettersAreNamedInThePlural_data()
{
    QTest::addColumn<int>("colour");
    QTest::addColumn<QString>("plural");
    // The soft stem takes -ие where the other two colours take -ые, so one common ending would
    // fail here.
    QTest::newRow("blue, a soft stem") << 0 << "Синие";
    QTest::newRow("grey") << 1 << "Серые";
    QTest::newRow("red") << 2 << "Красные";
}

void PhrasesTest::theTaskLettersAreNamedInThePlural()
{
    QFETCH(int, colour);
    QFETCH(QString, plural);
    QCOMPARE(ColourLettersWord(WordColors[colour].ColorName), plural);
}

void PhrasesTest::theTaskLettersLeftAreSaidByRows_data()
{
    QTest::addColumn<int>("colour");
    QTest::addColumn<QList<int>>("placed");
    QTest::addColumn<QString>("words");
    // Rows are spoken from 1: cells 1 and 4 lie in row 1, cell 8 in row 2 (8 / 6 = 1) and cell 17
    // in row 3 (17 / 6 = 2). Cell 12 is also in row 3 but is not said.
    QTest::newRow("all four, the grey О left out")
        << 0 << QList<int>{} << "Синие: ряд 1 — К, О; ряд 2 — З; ряд 3 — А.";
    // Despite its name, GreyO is not grey on this board, because the fillers have changed colour.
    QTest::newRow("in the grey task, the grey О is not one of them")
        << 1 << QList<int>{} << "Серые: ряд 1 — К, О; ряд 2 — З; ряд 3 — А.";
    QTest::newRow("a placed letter is not in the grid any more")
        << 2 << QList<int>{K} << "Красные: ряд 1 — О; ряд 2 — З; ряд 3 — А.";
    QTest::newRow("a row with none left is not named")
        << 0 << QList<int>{K, O} << "Синие: ряд 2 — З; ряд 3 — А.";
    QTest::newRow("the last one") << 0 << QList<int>{K, O, Z} << "Синие: ряд 3 — А.";
}

void PhrasesTest::theTaskLettersLeftAreSaidByRows()
{
    QFETCH(int, colour);
    QFETCH(QList<int>, placed);
    QFETCH(QString, words);
    TBoardFixture board(1, colour);
    board.Place(placed);
    QCOMPARE(TaskLettersWords(board.Game), words);
}

void PhrasesTest::tabGoesRoundTheTaskLettersLeft_data()
{
    QTest::addColumn<QList<int>>("placed");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("to");
    // The starting cell need not hold a task letter: the search goes on from wherever the cursor
    // stands.
    QTest::newRow("from the top-left cell to the first") << QList<int>{} << 0 << true << K;
    QTest::newRow("on to the next") << QList<int>{} << K << true << O;
    QTest::newRow("across a row's end") << QList<int>{} << O << true << Z;
    // From 8 the next О is at 12, but its colour is wrong, so the answer is 17.
    QTest::newRow("past the grey О of the same letter") << QList<int>{} << Z << true << A;
    QTest::newRow("round from the last to the first") << QList<int>{} << A << true << K;
    QTest::newRow("back") << QList<int>{} << Z << false << O;
    QTest::newRow("back round from the first to the last") << QList<int>{} << K << false << A;
    QTest::newRow("back from the top-left cell, round") << QList<int>{} << 0 << false << A;
    QTest::newRow("a placed letter is passed over") << QList<int>{O} << K << true << Z;
    // Cell 8 has lost its letter to the row but still counts as a place to start from.
    QTest::newRow("from a placed letter on") << QList<int>{Z} << Z << true << A;
    // With one letter left the search comes full circle to the cell it began on, rather than
    // finding nothing.
    QTest::newRow("the only one left stays") << QList<int>{K, O, Z} << A << true << A;
    // Backwards from 3 it passes cell 1, whose letter is placed, goes round past 0 and ends at 17.
    QTest::newRow("the only one left, from elsewhere") << QList<int>{K, O, Z} << 3 << false << A;
}

void PhrasesTest::tabGoesRoundTheTaskLettersLeft()
{
    QFETCH(QList<int>, placed);
    QFETCH(int, from);
    QFETCH(bool, forward);
    QFETCH(int, to);
    TBoardFixture board;
    board.Place(placed);
    QCOMPARE(board.Game.NextTaskLetter(from, forward), to);
}

void PhrasesTest::aPlacementSaysTheRowUntilItIsFull_data()
{
    QTest::addColumn<QList<int>>("row"); // per slot, the cell put there, -1 for none
    QTest::addColumn<QString>("words");
    QTest::newRow("the first letter") << QList<int>{K, -1, -1, -1} << "Окошки: К.";
    QTest::newRow("two") << QList<int>{K, O, -1, -1} << "Окошки: К, О.";
    // An empty slot is spoken only when a filled one follows it: slot 1 is said as "пусто", slot 3
    // is not mentioned.
    QTest::newRow("a window left empty by the mouse")
        << QList<int>{K, -1, Z, -1} << "Окошки: К, пусто, З.";
    QTest::newRow("the first window empty") << QList<int>{-1, -1, -1, A} << "Окошки: пусто, пусто, пусто, А.";
    QTest::newRow("full: the feedback tells it") << QList<int>{K, O, Z, A} << "";
}

void PhrasesTest::aPlacementSaysTheRowUntilItIsFull()
{
    QFETCH(QList<int>, row);
    QFETCH(QString, words);
    TBoardFixture board;
    // Slots are given outright, not taken from FreeSlotFor, so that a row can have gaps; -1 leaves
    // its slot empty.
    for (int slot = 0; slot < row.size(); ++slot)
        if (row[slot] >= 0)
            board.Game.Place(row[slot], slot);
    QCOMPARE(PlacementWords(board.Game), words);
}

void PhrasesTest::theFeedbackTellsWhatWasBuilt_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("placed");
    QTest::addColumn<QString>("words");
    QTest::newRow("praise with the word") << 1 << QList<int>{K, O, Z, A} << "Верно! Коза.";
    // While the last level's own praise is up, the word is added as on any other level.
    QTest::newRow("praise of the last level, with the word")
        << 9 << QList<int>{K, O, Z, A} << "Верно! Коза.";
    // The letters are listed in slot order, as built, and not as the word has them.
    QTest::newRow("try-again with the letters built")
        << 1 << QList<int>{K, Z, O, A} << "Неправильно, попробуй еще раз. К, З, О, А.";
    // The row is judged by its letters: the grey О spells the word as well as the blue one.
    QTest::newRow("the word spelt with a letter of another colour")
        << 1 << QList<int>{K, GreyO, Z, A} << "Верно! Коза.";
}

void PhrasesTest::theFeedbackTellsWhatWasBuilt()
{
    QFETCH(int, level);
    QFETCH(QList<int>, placed);
    QFETCH(QString, words);
    TBoardFixture board(level);
    board.Place(placed);
    board.Game.ApplyResult();
    // CheckResult can still be asked after ApplyResult because the held feedback keeps the
    // finished row in place. The message is chosen by that result, so a wrong verdict also shows
    // up as wrong words.
    const bool right = board.Game.CheckResult() == TResult::Correct;
    QCOMPARE(FeedbackWords(board.Game, right ? QStringLiteral("Верно!") : SadPhrases[0]), words);
}

void PhrasesTest::theGamesLastPraiseIsSaidAlone()
{
    TBoardFixture board(9);
    board.Place({K, O, Z, A});
    board.Game.ApplyResult();
    // Ending the first praise makes the game ask for the second, which is held in turn. Both calls
    // match the prefix "ShowYes ", hence last() below.
    board.View.EndFeedback(); // the last level's praise is over; the game's own comes
    QCOMPARE(board.View.CallsStartingWith(QStringLiteral("ShowYes ")).last(),
             QStringLiteral("ShowYes Ты прошел всю игру!"));
    // The row still spells КОЗА at this point, yet the word must not follow this message.
    QCOMPARE(FeedbackWords(board.Game, QStringLiteral("Ты прошел всю игру!")),
             QStringLiteral("Ты прошел всю игру!"));
    // Before the row is judged, a message is said as it is.
    TBoardFixture unjudged;
    // The same correct row as above but without ApplyResult: a full row alone does not bring the
    // word into the message.
    unjudged.Place({K, O, Z, A});
    QCOMPARE(FeedbackWords(unjudged.Game, QStringLiteral("Верно!")), QStringLiteral("Верно!"));
}

// Runs the tests under QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(PhrasesTest)
#include "tst_phrases.moc"
