// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards the task's words: the title as the pupil reads it and the sentence read aloud, the
// level a word there. Does not guard how the sentence reaches a voice (tst_speech).
#include "phrases.h"

#include <QtTest/QTest>

// Compares the full text returned by TaskTitle and SpokenTask with expected strings. Each test is
// a pair of slots: Qt Test runs the _data slot to build a table, then calls its partner once for
// each row, where QFETCH reads the columns by name. A column's name and type must therefore agree
// in both halves.
class PhrasesTest : public QObject
{
    Q_OBJECT

private slots:
    void theTitleNamesTheLevelAndTheColour_data();
    void theTitleNamesTheLevelAndTheColour();
    void theSentenceReadsTheLevelAsAWord_data();
    void theSentenceReadsTheLevelAsAWord();
};

void PhrasesTest::theTitleNamesTheLevelAndTheColour_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("title");
    // The colour comes in the genitive, already in the form the title needs, so it stands
    // unchanged between "букв" and "цвета". The level stays a digit, and the title has no closing
    // full stop.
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
    // 0 and 10 lie just outside the levels 1 to 9 that have an ordinal. For them the level
    // sentence is dropped whole, leaving no space or full stop before "Собери".
    QTest::newRow("no level 0") << 0 << "Собери слово из букв синего цвета.";
    QTest::newRow("no level 10") << 10 << "Собери слово из букв синего цвета.";
}

void PhrasesTest::theSentenceReadsTheLevelAsAWord()
{
    QFETCH(int, level);
    QFETCH(QString, sentence);
    // The colour is fixed at blue because only the level varies between rows.
    QCOMPARE(SpokenTask(level, QStringLiteral("синего")), sentence);
}

QTEST_GUILESS_MAIN(PhrasesTest)
#include "tst_phrases.moc"
