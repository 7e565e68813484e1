// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards the keyboard's cursor as a value: where each move takes it from the grid's corners,
// edges and middle, that it stops at the edges, that it shows only when told and keeps showing
// across levels, back on the top-left cell. Does not guard the keys that move it or its frame
// (tst_keyboard).
#include "cursor.h"

#include <QtTest/QTest>

using TMove = TCursor::TMove;
Q_DECLARE_METATYPE(TCursor::TMove)

class CursorTest : public QObject
{
    Q_OBJECT

private slots:
    void aMoveLeadsToItsCell_data();
    void aMoveLeadsToItsCell();
    void theCursorStopsAtTheEdgesAndShowsWhenTold();
};

void CursorTest::aMoveLeadsToItsCell_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<TMove>("move");
    QTest::addColumn<int>("to");
    // Cells are numbered r*6 + c: 0..5 the top row, 12..17 the bottom one.
    QTest::newRow("right in the middle") << 8 << TMove::Right << 9;
    QTest::newRow("left in the middle") << 8 << TMove::Left << 7;
    QTest::newRow("up in the middle") << 8 << TMove::Up << 2;
    QTest::newRow("down in the middle") << 8 << TMove::Down << 14;
    QTest::newRow("left at the left edge stays") << 6 << TMove::Left << 6;
    QTest::newRow("right at the right edge stays, not to the next row") << 5 << TMove::Right << 5;
    QTest::newRow("up on the top row stays") << 3 << TMove::Up << 3;
    QTest::newRow("down on the bottom row stays") << 15 << TMove::Down << 15;
}

void CursorTest::aMoveLeadsToItsCell()
{
    QFETCH(int, from);
    QFETCH(TMove, move);
    QFETCH(int, to);
    QCOMPARE(TCursor::After(from, move), to);
}

void CursorTest::theCursorStopsAtTheEdgesAndShowsWhenTold()
{
    TCursor cursor;
    QCOMPARE(cursor.Cell(), 0);
    QVERIFY(!cursor.Shown());
    QVERIFY(!cursor.Move(TMove::Up));
    QVERIFY(cursor.Move(TMove::Down));
    QVERIFY(cursor.Move(TMove::Right));
    QCOMPARE(cursor.Cell(), 7);
    QVERIFY(!cursor.Shown());

    cursor.Show();
    cursor.NewLevel();
    QCOMPARE(cursor.Cell(), 0);
    QVERIFY(cursor.Shown());
    cursor.Hide();
    QVERIFY(!cursor.Shown());
}

QTEST_GUILESS_MAIN(CursorTest)
#include "tst_cursor.moc"
