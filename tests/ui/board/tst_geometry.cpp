// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Guards the board's numbers: grid and cell widths, the answer row and its slots, home and snap
// positions and the slot under a tile, with the truncating division on narrow windows. Does
// not look at painting.
#include "boardgeometry.h"

#include <QtTest/QTest>

// Compares TBoardGeometry's results with numbers written out by hand, so a change in rounding by a
// single pixel fails. Qt Test runs each private slot as a test and finds its table by name, the
// test's name plus "_data", so the two must be renamed together. QFETCH likewise looks a column up
// by its name at run time, and its type must match the one given to addColumn.
class GeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void gridAndCellWidthsFollowTheWindow_data();
    void gridAndCellWidthsFollowTheWindow();
    void answerRowIsCentred_data();
    void answerRowIsCentred();
    void slotUnderATileCentre_data();
    void slotUnderATileCentre();
    void tilesRestCentredInCellsAndSlots_data();
    void tilesRestCentredInCellsAndSlots();
    void cellsLieBetweenTheGridLines_data();
    void cellsLieBetweenTheGridLines();
    void gridsStandSideBySide();
};

// The expected widths follow from 10 pixels at each side and between grids. One grid at 999 gives
// 999 - 20 = 979, and 979 / 6 columns truncates to 163.
void GeometryTest::gridAndCellWidthsFollowTheWindow_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("grids");
    QTest::addColumn<int>("gridWidth");
    QTest::addColumn<int>("cellWidth");
    QTest::newRow("laid-out width 999") << 999 << 1 << 979 << 163;
    QTest::newRow("600") << 600 << 1 << 580 << 96;
    QTest::newRow("15: negative grid, zero cell") << 15 << 1 << -5 << 0;
    // -13 / 6 is -2.17. C++ division truncates it to -2, where rounding down would give -3.
    QTest::newRow("7: truncated toward zero") << 7 << 1 << -13 << -2;
    QTest::newRow("1") << 1 << 1 << -19 << -3;
    // Three gaps of 10 leave 969 for two grids: 969 / 2 truncates to 484, and 484 / 6 to 80.
    QTest::newRow("two grids at 999") << 999 << 2 << 484 << 80;
}

void GeometryTest::gridAndCellWidthsFollowTheWindow()
{
    QFETCH(int, W);
    QFETCH(int, grids);
    QFETCH(int, gridWidth);
    QFETCH(int, cellWidth);
    const TBoardGeometry g(W, 4, grids, 6);
    QCOMPARE(g.GridWidth(), gridWidth);
    QCOMPARE(g.CellWidth(), cellWidth);
}

// A slot is 64 wide, so the row is 64 * n and starts at half of what the window leaves over: for
// four letters at 999, (999 - 256) / 2 = 371.
void GeometryTest::answerRowIsCentred_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("fieldX");
    QTest::addColumn<int>("fieldWidth");
    QTest::newRow("four letters at 999") << 999 << 4 << 371 << 256;
    QTest::newRow("five letters at 999") << 999 << 5 << 339 << 320;
    QTest::newRow("six letters at 999") << 999 << 6 << 307 << 384;
    QTest::newRow("five letters at 600") << 600 << 5 << 140 << 320;
    QTest::newRow("six letters at 301: -83 div 2 is -41") << 301 << 6 << -41 << 384;
    QTest::newRow("no word yet") << 999 << 0 << 499 << 0;
}

void GeometryTest::answerRowIsCentred()
{
    QFETCH(int, W);
    QFETCH(int, n);
    QFETCH(int, fieldX);
    QFETCH(int, fieldWidth);
    const TBoardGeometry g(W, n, 1, 6);
    QCOMPARE(g.FieldX(), fieldX);
    QCOMPARE(g.FieldWidth(), fieldWidth);
}

// The bounds differ by direction: the right edge, 371 + 256 = 627, is already outside, while y 134
// still counts as inside.
void GeometryTest::slotUnderATileCentre_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("n");
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<int>("slot");
    // Four letters at 999: the row spans x 371..626 and y 70..134.
    QTest::newRow("left edge") << 999 << 4 << QPoint(371, 100) << 0;
    QTest::newRow("last pixel of slot 0") << 999 << 4 << QPoint(434, 100) << 0;
    QTest::newRow("first pixel of slot 1") << 999 << 4 << QPoint(435, 100) << 1;
    QTest::newRow("last pixel of the row") << 999 << 4 << QPoint(626, 100) << 3;
    QTest::newRow("right edge is outside") << 999 << 4 << QPoint(627, 100) << -1;
    QTest::newRow("left of the row") << 999 << 4 << QPoint(370, 100) << -1;
    QTest::newRow("top edge") << 999 << 4 << QPoint(400, 70) << 0;
    QTest::newRow("bottom edge") << 999 << 4 << QPoint(400, 134) << 0;
    QTest::newRow("above") << 999 << 4 << QPoint(400, 69) << -1;
    QTest::newRow("below") << 999 << 4 << QPoint(400, 135) << -1;
    // The row starts at -41, so x 0 is 41 pixels into the first slot.
    QTest::newRow("narrow window, row off the left") << 301 << 6 << QPoint(0, 100) << 0;
    // An empty row starts at 499 with width 0, so even the point exactly on its start must give
    // -1.
    QTest::newRow("no word: nothing is over the row") << 999 << 0 << QPoint(499, 100) << -1;
}

// The even-sized tile also tells half the size from QRect::center(), which for a width of 40 gives
// left + 19 and would move a centre at 435 back into slot 0.
void GeometryTest::slotUnderATileCentre()
{
    QFETCH(int, W);
    QFETCH(int, n);
    QFETCH(QPoint, centre);
    QFETCH(int, slot);
    const TBoardGeometry g(W, n, 1, 6);
    // A tile 40 x 70 whose centre (left + 20, top + 35) is the point.
    QCOMPARE(g.GetLetterInAnswer(QRect(centre - QPoint(20, 35), QSize(40, 70))).Num, slot);
    // Odd sizes: the halved size is truncated before it is added.
    QCOMPARE(g.GetLetterInAnswer(QRect(centre - QPoint(20, 35), QSize(41, 71))).Num, slot);
}

// The column "cell" holds the grid column in x and the row in y. For the first row, home x is 10 +
// 2 * 163 + (163 - 40) / 2 = 397, and snap x is 339 + 2 * 64 + (64 - 40) / 2 = 479. A snapped
// tile's top is at 70 whatever its height.
void GeometryTest::tilesRestCentredInCellsAndSlots_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("n");
    QTest::addColumn<QSize>("tile");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<QPoint>("home");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QPoint>("snap");
    QTest::newRow("40 x 71 in cell (1, 2), slot 2 of five")
        << 999 << 5 << QSize(40, 71) << QPoint(2, 1) << QPoint(397, 284) << 2 << QPoint(479, 70);
    QTest::newRow("40 wide in cell (0, 0)")
        << 999 << 4 << QSize(40, 71) << QPoint(0, 0) << QPoint(71, 184) << 0 << QPoint(383, 70);
    // Both offsets are negative and truncate toward zero: (64 - 75) / 2 is -5 and (100 - 106) / 2
    // is -3.
    QTest::newRow("75 wide snaps 5 left of its slot, 106 high stands 3 above its cell")
        << 999 << 4 << QSize(75, 106) << QPoint(0, 0) << QPoint(54, 167) << 0 << QPoint(366, 70);
    // The cell width is 0 here, so home x is 10 + (0 - 41) / 2 = -10 in whichever column.
    QTest::newRow("cells narrower than the tile at width 15")
        << 15 << 4 << QSize(41, 71) << QPoint(5, 2) << QPoint(-10, 384) << 3 << QPoint(83, 70);
}

void GeometryTest::tilesRestCentredInCellsAndSlots()
{
    QFETCH(int, W);
    QFETCH(int, n);
    QFETCH(QSize, tile);
    QFETCH(QPoint, cell);
    QFETCH(QPoint, home);
    QFETCH(int, slot);
    QFETCH(QPoint, snap);
    const TBoardGeometry g(W, n, 1, 6);
    // HomePos takes the row first, hence y before x.
    QCOMPARE(g.HomePos(cell.y(), cell.x(), tile), home);
    QCOMPARE(g.SnapPos(slot, tile.width()), snap);
    // A tile at home is not over the row; a snapped tile lies over its own slot.
    QCOMPARE(g.GetLetterInAnswer(QRect(home, tile)).Num, -1);
    // A snapped tile's centre lies half its height below the row's top, so a tall enough tile has
    // its centre past the bottom edge and is over no slot. At 106 high the centre is at 70 + 53 =
    // 123, still inside.
    if (tile.height() <= 2 * WordHeight)
        QCOMPARE(g.GetLetterInAnswer(QRect(snap, tile)).Num, slot);
}

void GeometryTest::cellsLieBetweenTheGridLines_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<QRect>("box");
    // At 999 the column lines stand at x 10, 173, 336, 499, 662, 825; the frame ends at 989.
    QTest::newRow("top-left") << 999 << QPoint(0, 0) << QRect(10, 170, 163, 100);
    QTest::newRow("(1, 2)") << 999 << QPoint(2, 1) << QRect(336, 270, 163, 100);
    // Six columns of 163 cover 978 of the grid's 979 pixels, and the last column takes the
    // remainder. At 600 it takes four: 580 - 5 * 96 = 100.
    QTest::newRow("last column is one wider") << 999 << QPoint(5, 2) << QRect(825, 370, 164, 100);
    QTest::newRow("last column at 600 is 100 wide")
        << 600 << QPoint(5, 0) << QRect(490, 170, 100, 100);
}

void GeometryTest::cellsLieBetweenTheGridLines()
{
    QFETCH(int, W);
    QFETCH(QPoint, cell);
    QFETCH(QRect, box);
    const TBoardGeometry g(W, 5, 1, 6);
    QCOMPARE(g.CellRect(cell.y(), cell.x()), box);
    // A tile at home stands inside its cell.
    const QPoint home = g.HomePos(cell.y(), cell.x(), QSize(40, 71));
    QVERIFY(box.contains(QRect(home, QSize(40, 71))));
}

// Grids are counted from 1. The second starts after the left margin, the first grid's truncated
// width and one gap, at 504.
void GeometryTest::gridsStandSideBySide()
{
    const TBoardGeometry g(999, 4, 2, 6);
    QCOMPARE(g.GridLeft(1), 10);
    QCOMPARE(g.GridLeft(2), 10 + 484 + 10);
}

// The guiless main creates only a QCoreApplication, which is enough for points, sizes and
// rectangles. A test that needs widgets or pixmaps could not run under it.
QTEST_GUILESS_MAIN(GeometryTest)
#include "tst_geometry.moc"
