// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards playing the board with each of the pupil's inputs (the mouse, a finger, keys, a press
// from assistive technology) at zooms from the 1024x600 screen's 0.775 to 2: a letter put into
// the answer row snaps into its slot and is recorded, a placed letter stays where it is, a letter
// held by a pointer follows it in logical pixels and goes home when let go anywhere but over a
// free slot, and a full row is judged. Registered twice: at pixel ratio 1 and, on top of the
// zoom, at 2. Does not look at what the feedback shows (tst_play), nor at what belongs to one
// input alone: other buttons, a second finger, the cursor's edges (tst_play, tst_touch,
// tst_keyboard).
#include "feedbackwatcher.h"
#include "laidoutsize.h"
#include "programlook.h"
#include "pupilinput.h"
#include "zoomfixture.h"

#include <QtTest/QTest>

Q_DECLARE_METATYPE(const TPupilInput *)

namespace {
// The start-up zoom on a 1024x600 screen under a 25-pixel frame.
const qreal Netbook = 575.0 / LaidOutHeight;
const qreal Zooms[] = {1, Netbook, 1.45, 2};

// Whether a letter that follows a pointer is where it was sent, give or take the zoom's rounding.
bool Near(const TZoom &zoom, QPoint a, QPoint b)
{
    return zoom.IsOne() ? a == b : (a - b).manhattanLength() <= 2;
}
} // namespace

class BoardPlayTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        UseProgramFont();
        CheckTheScreensPixelRatio();
    }
    // The one table every test runs over: each input at each zoom.
    void initTestCase_data();
    void init();
    void cleanup() { Form.reset(); }

    void aLetterPutIntoTheRowSnapsIntoItsSlotAndIsRecorded();
    void aPlacedLetterIsNeitherLiftedNorPlacedAgain();
    void aHeldLetterFollowsThePointerInLogicalPixels();
    void aHeldLetterGoesHomeWhenLetGoOutsideAFreeSlot();
    void theRightWordBringsPraiseAndTheNextLevel();
    void aWrongWordBringsTryAgainAndTheSameLevelAnew();

private:
    // The whole row filled with the tiles of these home cells, in order, by the input.
    void FillRow(const TPupilInput &input, const QVector<int> &cells);
    // Every tile at its place in the window: its logical rectangle where the zoom shows it.
    void CheckTilesWhereTheZoomShowsThem();
    // After a judged row: an empty row, and eighteen new tiles where the zoom shows them.
    void CheckABoardBuiltAnew(const QList<TLetterTile *> &oldTiles);
    // The input of the row when it holds a letter while it is down, else null.
    static const TPointer *Pointer();

    std::unique_ptr<TForm1> Form;
};

void BoardPlayTest::initTestCase_data()
{
    QTest::addColumn<const TPupilInput *>("input");
    QTest::addColumn<qreal>("zoom");
    for (const TPupilInput *input : PupilInputs())
        for (qreal zoom : Zooms)
            QTest::addRow("%s, zoom %.3g", input->Name, zoom) << input << zoom;
}

void BoardPlayTest::init()
{
    QFETCH_GLOBAL(qreal, zoom);
    OpenWindow(Form, TestFeedback, [zoom](TForm1 &form) {
        ZoomTo(form, zoom);
        // Built at the zoom, as a level that starts there is.
        ZebraLevel(form);
    });
}

const TPointer *BoardPlayTest::Pointer()
{
    QFETCH_GLOBAL(const TPupilInput *, input);
    return dynamic_cast<const TPointer *>(input);
}

void BoardPlayTest::FillRow(const TPupilInput &input, const QVector<int> &cells)
{
    for (int slot = 0; slot < cells.size(); ++slot)
        input.Place(*Form, TileAt(*Form, cells[slot]), slot);
}

void BoardPlayTest::CheckTilesWhereTheZoomShowsThem()
{
    for (TLetterTile *tile : BoardTiles(*Form))
        QCOMPARE(tile->geometry(), Form->Zoom().ToWindow(tile->BoardRect()));
}

void BoardPlayTest::CheckABoardBuiltAnew(const QList<TLetterTile *> &oldTiles)
{
    QCOMPARE(Form->Game().Answer, QVector<int>(CharCount(Form->Game().CurrentWord()), -1));
    FlushDeletes();
    const QList<TLetterTile *> newTiles = BoardTiles(*Form);
    QCOMPARE(newTiles.size(), 18);
    for (TLetterTile *tile : newTiles)
        QVERIFY(!oldTiles.contains(tile));
    CheckTilesWhereTheZoomShowsThem();
}

void BoardPlayTest::aLetterPutIntoTheRowSnapsIntoItsSlotAndIsRecorded()
{
    QFETCH_GLOBAL(const TPupilInput *, input);
    const struct
    {
        int cell;
        int slot; // where a pointer lets it go
    } puts[] = {{4, 2}, {10, 0}, {17, 4}};
    for (const auto &put : puts) {
        TLetterTile *tile = TileAt(*Form, put.cell);
        const int slot = input->Aims() ? put.slot : int(Form->Game().Answer.indexOf(-1));
        input->Place(*Form, tile, put.slot);
        QCOMPARE(Form->Game().Answer[slot], put.cell);
        QCOMPARE(tile->BoardPos(), Form->Geometry().SnapPos(slot, tile->BoardSize().width()));
    }
    QCOMPARE(Form->Game().Answer.count(-1), 2);
    CheckTilesWhereTheZoomShowsThem();
    QVERIFY(!Form->DraggedTile());
    QCOMPARE(Form->Game().LevelNum, 1);
    QVERIFY(!Form->findChild<QWidget *>("MessagePanel")->isVisible());
}

void BoardPlayTest::aPlacedLetterIsNeitherLiftedNorPlacedAgain()
{
    QFETCH_GLOBAL(const TPupilInput *, input);
    TLetterTile *tile = TileAt(*Form, 5);
    input->Place(*Form, tile, 3);
    const QVector<int> answer = Form->Game().Answer;
    QCOMPARE(answer.count(5), 1);
    const QPoint placed = tile->BoardPos();
    // Carried towards the free slot 1: it does not move even while a pointer is held.
    input->TryToMove(*Form, tile, 1, [&] {
        QCOMPARE(tile->BoardPos(), placed);
        QVERIFY(!Form->DraggedTile());
    });
    QCOMPARE(tile->BoardPos(), placed);
    QCOMPARE(Form->Game().Answer, answer);
    QVERIFY(!Form->Game().MPressed());
}

void BoardPlayTest::aHeldLetterFollowsThePointerInLogicalPixels()
{
    const TPointer *input = Pointer();
    if (!input)
        QSKIP("only a pointer holds a letter");
    const TZoom z = Form->Zoom();
    TLetterTile *tile = TileAt(*Form, 8);
    const QPoint home = tile->BoardPos();
    QCOMPARE(home, Form->Geometry().HomePos(1, 2, tile->BoardSize()));
    input->Press(*Form, home + QPoint(10, 10));
    QCOMPARE(Form->DraggedTile(), tile);
    // Onwards, far out of the window and back: the letter keeps following.
    for (QPoint by : {QPoint(37, 21), QPoint(-310, 890) - home, QPoint(-25, -2)}) {
        input->Move(*Form, home + QPoint(10, 10) + by);
        QVERIFY2(Near(z, tile->BoardPos(), home + by),
                 qPrintable(QDebug::toString(tile->BoardPos())));
        QCOMPARE(tile->geometry(), z.ToWindow(tile->BoardRect()));
    }
    input->Release(*Form, home + QPoint(-15, 8));
    QVERIFY(!Form->DraggedTile());
    QCOMPARE(tile->BoardPos(), home);
    QCOMPARE(tile->geometry(), z.ToWindow(tile->BoardRect()));
    QCOMPARE(Form->Game().Answer, QVector<int>(5, -1));
}

void BoardPlayTest::aHeldLetterGoesHomeWhenLetGoOutsideAFreeSlot()
{
    const TPointer *input = Pointer();
    if (!input)
        QSKIP("only a pointer holds a letter");
    // Tile 0 lies in slot 2 beforehand.
    input->Place(*Form, TileAt(*Form, 0), 2);
    QCOMPARE(Form->Game().Answer[2], 0);
    const QPoint inSlot = TileAt(*Form, 0)->BoardPos();
    const QVector<int> answer = Form->Game().Answer;

    // Clear of the row's edges by a few logical pixels, more than the zoom's rounding.
    const TBoardGeometry g = Form->Geometry();
    const QRect row = g.SlotRect(0).united(g.SlotRect(4));
    const int middle = row.center().y();
    const struct
    {
        const char *where;
        QPoint centre;
    } letGo[] = {
        {"below the row", {SlotCentre(*Form, 1).x(), row.bottom() + 4}},
        {"above the row", {SlotCentre(*Form, 3).x(), row.top() - 4}},
        {"left of the row", {row.left() - 4, middle}},
        {"right of the row", {row.right() + 4, middle}},
        {"over the occupied slot", SlotCentre(*Form, 2)},
        {"into the grid", {500, 400}},
        {"out of the window", {-50, -50}},
    };
    TLetterTile *tile = TileAt(*Form, 9);
    const QPoint home = tile->BoardPos();
    for (const auto &at : letGo) {
        input->DragCentreTo(*Form, tile, at.centre);
        QVERIFY2(tile->BoardPos() == home, at.where);
        QVERIFY2(Form->Game().Answer == answer, at.where);
        QVERIFY2(!Form->DraggedTile(), at.where);
        QVERIFY2(TileAt(*Form, 0)->BoardPos() == inSlot, at.where);
    }
    CheckTilesWhereTheZoomShowsThem();
}

void BoardPlayTest::theRightWordBringsPraiseAndTheNextLevel()
{
    QFETCH_GLOBAL(const TPupilInput *, input);
    const QVector<int> right = RightTiles(*Form);
    QCOMPARE(right.size(), 5);
    const QList<TLetterTile *> oldTiles = BoardTiles(*Form);
    TFeedbackWatcher watcher(*Form);
    FillRow(*input, right.mid(0, 4));
    QCOMPARE(Form->Game().LevelNum, 1);
    QVERIFY(!watcher.Seen.panelShown);
    input->Place(*Form, TileAt(*Form, right[4]), 4);
    QCOMPARE(watcher.Seen.picture, QStringLiteral("HappyImage"));
    QCOMPARE(Form->Game().LevelNum, 2);
    CheckABoardBuiltAnew(oldTiles);
}

void BoardPlayTest::aWrongWordBringsTryAgainAndTheSameLevelAnew()
{
    QFETCH_GLOBAL(const TPupilInput *, input);
    QVector<int> cells = RightTiles(*Form);
    std::swap(cells[0], cells[4]); // АЕБРЗ
    const QList<TLetterTile *> oldTiles = BoardTiles(*Form);
    TFeedbackWatcher watcher(*Form);
    FillRow(*input, cells);
    QCOMPARE(watcher.Seen.picture, QStringLiteral("SadImage"));
    QCOMPARE(Form->Game().LevelNum, 1);
    QCOMPARE(Form->Game().CurrentWord(), QStringLiteral("ЗЕБРА"));
    CheckABoardBuiltAnew(oldTiles);
}

QTEST_MAIN(BoardPlayTest)
#include "tst_boardplay.moc"
