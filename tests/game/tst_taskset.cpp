// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Guards the drawing of a game's nine tasks: lengths, exclusions, the second-game rules, the
// order of draws and the failure message. Does not look at level construction.
#include "game.h"
#include "recordingview.h"
#include "scriptedrandom.h"

#include <QtTest/QTest>

#include <set>

namespace {
const QString KOZA = QStringLiteral("КОЗА"), KON = QStringLiteral("КОНЬ"),
              KREM = QStringLiteral("КРЕМ"), OCHKI = QStringLiteral("ОЧКИ"),
              SNEG = QStringLiteral("СНЕГ"), TIGR = QStringLiteral("ТИГР"),
              KOMPAS = QStringLiteral("КОМПАС"), PLATIE = QStringLiteral("ПЛАТЬЕ"),
              SVITER = QStringLiteral("СВИТЕР"), STEKLO = QStringLiteral("СТЕКЛО");

// Puts words into the tasks from task 1 on, as if left from an earlier game. Colours and the tasks
// beyond the end of the list stay as they are, and an empty string leaves its task without a word.
// More than nine words would run past the last task.
void SetWords(TGame &game, const QStringList &words)
{
    for (int t = 1; t <= words.size(); ++t)
        game.Tasks[t].Answer = words[t - 1];
}
} // namespace

// Runs AddTasks and NewRandomWord with either seeded or scripted draws. Seeded tests repeat over
// many seeds and check what must hold for every outcome; scripted ones fix each draw and check the
// exact path. The random source is never handed to the game, yet it serves and records the game's
// draws, so it has to exist before the first draw. Words already in the tasks matter: AddTasks
// replaces them one by one, and those not yet replaced still block a draw.
class TaskSetTest : public QObject
{
    Q_OBJECT

private slots:
    void firstGameHasThreeDifferentWordsOfEachLength();
    void secondGameSixLetterLevelsAreDetermined();
    void secondGameFourLetterLevelsAvoidTheirOwnLastWord();
    void drawsComeInTheOrderOfTheRules();
    void lengthNoWordHasTriesAllFifteenThenGivesUp_data();
    void lengthNoWordHasTriesAllFifteenThenGivesUp();
    void wordHeldByTaskNineIsInTasks();
    void aTaskThatCannotBeDrawnIsReported_data();
    void aTaskThatCannotBeDrawnIsReported();
};

void TaskSetTest::firstGameHasThreeDifferentWordsOfEachLength()
{
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        TScriptedRandom random(seed);
        TRecordingView view;
        TGame game(&view);
        game.AddTasks();
        std::set<QString> words;
        for (int t = 1; t <= 9; ++t) {
            // Integer division gives three levels to each length: levels 1 to 3 give 4, level 4
            // gives 5 and level 9 gives 4 + 8 / 3 = 6.
            const int expectedLength = 4 + (t - 1) / 3;
            QCOMPARE(game.Tasks[t].Answer.toStdU32String().size(), std::size_t(expectedLength));
            words.insert(game.Tasks[t].Answer);
            // Value and name must match in the same entry, so a colour paired with another
            // colour's name fails.
            QVERIFY(std::find_if(WordColors.begin(), WordColors.end(), [&](const TWordColor &c) {
                        return c.Color == game.Tasks[t].Color.Color &&
                               c.ColorName == game.Tasks[t].Color.ColorName;
                    }) != WordColors.end());
        }
        QCOMPARE(words.size(), std::size_t(9));
        // A set drawn without trouble tells the view nothing; the view hears of drawing only when
        // it fails.
        QVERIFY(view.Calls.isEmpty());
    }
}

void TaskSetTest::secondGameSixLetterLevelsAreDetermined()
{
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        TScriptedRandom random(seed);
        TGame game;
        game.AddTasks();
        // The first six words are put back as drawn; only the last three are replaced by known
        // ones, leaving СТЕКЛО as the single free six-letter word.
        SetWords(game, {game.Tasks[1].Answer, game.Tasks[2].Answer, game.Tasks[3].Answer,
                        game.Tasks[4].Answer, game.Tasks[5].Answer, game.Tasks[6].Answer, KOMPAS,
                        PLATIE, SVITER});
        game.AddTasks();
        // Each level has one choice left. Level 7 takes СТЕКЛО, which frees its old КОМПАС; level
        // 8 can take only that and frees ПЛАТЬЕ; level 9 takes ПЛАТЬЕ.
        QCOMPARE(game.Tasks[7].Answer, STEKLO);
        QCOMPARE(game.Tasks[8].Answer, KOMPAS);
        QCOMPARE(game.Tasks[9].Answer, PLATIE);
    }
}

void TaskSetTest::secondGameFourLetterLevelsAvoidTheirOwnLastWord()
{
    std::set<QString> levelOneWords;
    bool kozaCameBack = false;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        TScriptedRandom random(seed);
        TGame game;
        SetWords(game, {KOZA, KON, KREM});
        game.AddTasks();
        levelOneWords.insert(game.Tasks[1].Answer);
        // While level 2 is drawn, levels 2 and 3 still hold КОНЬ and КРЕМ, so both are barred.
        // КОЗА was freed when level 1 got its new word and may come back.
        QVERIFY(game.Tasks[2].Answer != KREM);
        QVERIFY(game.Tasks[2].Answer != KON);
        QVERIFY(game.Tasks[3].Answer != KREM);
        kozaCameBack |= game.Tasks[2].Answer == KOZA || game.Tasks[3].Answer == KOZA;
    }
    // Level 1 is drawn while all three old words are still held, so just the other three remain,
    // and 300 seeds are enough to meet each of them.
    QCOMPARE(levelOneWords, (std::set<QString>{OCHKI, SNEG, TIGR}));
    QVERIFY(kozaCameBack);
}

void TaskSetTest::drawsComeInTheOrderOfTheRules()
{
    TScriptedRandom random;
    TGame game;
    game.Tasks[9].Answer = KON; // left from a game before: not to be drawn again
    // Task 1: ЗЕБРА has five letters, КОЗА fits; colour red.
    random.Script({6, 0, 2});
    // Task 2: КОЗА is taken, КОЗА again is already tried, КОНЬ is held by task 9, КРЕМ fits.
    random.Script({0, 0, 1, 2, 0});
    game.AddTasks();
    QCOMPARE(game.Tasks[1].Answer, KOZA);
    QCOMPARE(game.Tasks[1].Color.ColorName, QStringLiteral("красного"));
    QCOMPARE(game.Tasks[2].Answer, KREM);
    QCOMPARE(game.Tasks[2].Color.Color, 0x00FF0000u);
    // Only the eight scripted draws are compared, since AddTasks goes on to draw tasks 3 to 9
    // after them. Each pair holds the bound asked for and the value given: 15 for a word, 3 for a
    // colour. A rejected word is followed by another word draw; the colour is drawn once the word
    // fits.
    const std::vector<TDraw> firstDraws(random.Draws.begin(), random.Draws.begin() + 8);
    const std::vector<TDraw> expected = {{15, 6}, {15, 0}, {3, 2},  {15, 0},
                                         {15, 0}, {15, 1}, {15, 2}, {3, 0}};
    QCOMPARE(firstDraws, expected);
}

void TaskSetTest::lengthNoWordHasTriesAllFifteenThenGivesUp_data()
{
    QTest::addColumn<QList<int>>("script");
    QTest::addColumn<int>("draws");
    QList<int> all;
    for (int i = 0; i < 15; ++i)
        all << i;
    QTest::newRow("each index once") << all << 15;
    // Four draws cover only indexes 3 and 14; the 13 others follow, making 17. The search must go
    // on until every index has been tried, not stop after 15 draws.
    QList<int> withRepeats = {3, 3, 14, 3};
    for (int i = 0; i < 15; ++i)
        if (i != 3 && i != 14)
            withRepeats << i;
    QTest::newRow("repeats are drawn again") << withRepeats << 17;
}

void TaskSetTest::lengthNoWordHasTriesAllFifteenThenGivesUp()
{
    QFETCH(QList<int>, script);
    QFETCH(int, draws);
    TScriptedRandom random;
    for (int v : script)
        random.Script(v);
    TGame game;
    // No word in the list has seven letters, so the search can only end empty-handed, and an empty
    // string is the sign of that.
    QCOMPARE(game.NewRandomWord(7), QString());
    QCOMPARE(int(random.Draws.size()), draws);
    QVERIFY(random.ScriptUsedUp());
}

void TaskSetTest::wordHeldByTaskNineIsInTasks()
{
    TGame game;
    game.Tasks[9].Answer = STEKLO;
    QVERIFY(game.WordInTasks(STEKLO));
    QVERIFY(!game.WordInTasks(KOMPAS));
    QVERIFY(!game.WordInTasks(QStringLiteral("стекло"))); // exact, case-sensitive
    // While a draw is at task 1, task 9's word of the game before is still excluded.
    TScriptedRandom random;
    // Index 14 is СТЕКЛО, refused because task 9 holds it; index 11 is КОМПАС, which is free.
    random.Script({14, 11});
    QCOMPARE(game.NewRandomWord(6), KOMPAS);
}

void TaskSetTest::aTaskThatCannotBeDrawnIsReported_data()
{
    QTest::addColumn<QStringList>("previousWords");
    QTest::addColumn<int>("failingTask");
    QTest::newRow("every four-letter word held")
        << QStringList{KOZA, KON, KREM, OCHKI, SNEG, TIGR} << 1;
    // Levels 1 to 3 can still be drawn, so the failure comes at level 4, where levels 4 to 8 hold
    // all five words of that length. Level 4's own old word counts as held too.
    QTest::newRow("every five-letter word held at levels 4 to 8")
        << QStringList{QString(),
                       QString(),
                       QString(),
                       QStringLiteral("ЗЕБРА"),
                       QStringLiteral("ЛИМОН"),
                       QStringLiteral("СВЕЧА"),
                       QStringLiteral("СЛИВА"),
                       QStringLiteral("ПЕТУХ"),
                       STEKLO}
        << 4;
}

void TaskSetTest::aTaskThatCannotBeDrawnIsReported()
{
    QFETCH(QStringList, previousWords);
    QFETCH(int, failingTask);
    TScriptedRandom random(7);
    TRecordingView view;
    TGame game(&view);
    SetWords(game, previousWords);
    const TWordColor colourBefore = game.Tasks[failingTask].Color;
    game.AddTasks();
    // The whole call list is compared: drawing stops at the first failure with a single message,
    // and the later tasks add none.
    QCOMPARE(view.Calls, QStringList{QStringLiteral("ShowMessage Не удается добавить задание ") +
                                     QString::number(failingTask)});
    // The failed task loses its old word but keeps its old colour.
    QVERIFY(game.Tasks[failingTask].Answer.isEmpty());
    QCOMPARE(game.Tasks[failingTask].Color.ColorName, colourBefore.ColorName);
    // Tasks after the failed one are not reached and keep the words of the game before.
    for (int t = failingTask + 1; t <= previousWords.size(); ++t)
        QCOMPARE(game.Tasks[t].Answer, previousWords[t - 1]);
}

QTEST_GUILESS_MAIN(TaskSetTest)
#include "tst_taskset.moc"
