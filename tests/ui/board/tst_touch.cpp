// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Guards what is touch's own, as on a touch panel or an interactive whiteboard: a touch the
// system cancels leaves no letter held, a second finger moves nothing, and "?", the about window
// and the exit question answer taps. A finger dragging, dropping and solving a level as the left
// button does is in the board's play table (tst_boardplay). Does not look at painting.
#include "chars.h"
#include "modalanswerer.h"
#include "programlook.h"
#include "pupilinput.h"
#include "uabout.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest/QTest>
#include <qpa/qwindowsysteminterface.h>

#include <functional>

namespace {
QList<QPoint> TilePositions(const TForm1 &form)
{
    QList<QPoint> positions;
    for (TLetterTile *tile : BoardTiles(form))
        positions << tile->BoardPos();
    return positions;
}

QPoint CentreIn(const QWidget *control)
{
    return control->mapTo(control->window(), control->rect().center());
}
} // namespace

class TouchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseProgramFont(); }
    void init() { OpenWindow(Form); }
    void cleanup() { Form.reset(); }

    void aTouchCancelledBySystemLeavesNoTileHeld();
    void aSecondFingerMovesNoOtherTile_data();
    void aSecondFingerMovesNoOtherTile();
    void aTapOnTheQuestionMarkOpensTheAboutWindowWhoseButtonsAnswerTaps();
    void theExitQuestionIsAnsweredByATap_data();
    void theExitQuestionIsAnsweredByATap();

private:
    std::unique_ptr<TForm1> Form;
};

void TouchTest::aTouchCancelledBySystemLeavesNoTileHeld()
{
    // A whiteboard or the desktop may take a touch back in the middle of a drag.
    TLetterTile *tile = TileAt(*Form, 7);
    const QPoint home = tile->BoardPos();
    TFingers finger(Form->windowHandle());
    finger.Press(0, home + QPoint(5, 5));
    finger.Move(0, home + QPoint(45, 25));
    QWindowSystemInterface::handleTouchCancelEvent<QWindowSystemInterface::SynchronousDelivery>(
        Form->windowHandle(), TouchScreen());
    QVERIFY(!Form->Game().MPressed());
    QCOMPARE(tile->BoardPos(), home);
    TLetterTile *next = TileAt(*Form, 8);
    Finger().DragCentreTo(*Form, next, SlotCentre(*Form, 0));
    QCOMPARE(Form->Game().Answer[0], 8);
}

void TouchTest::aSecondFingerMovesNoOtherTile_data()
{
    // A first finger drags tile 4 to slot 1 while a second one presses on something, wiggles
    // there, then slides from it to the free slot 3 and lifts, before or after the first.
    QTest::addColumn<int>("secondOn"); // a tile's number, -1 for the bare board
    QTest::addColumn<bool>("secondLiftsFirst");
    QTest::newRow("on a free tile, lifted first") << 11 << true;
    QTest::newRow("on a free tile, lifted last") << 11 << false;
    QTest::newRow("on a placed tile, lifted first") << 0 << true;
    QTest::newRow("on a placed tile, lifted last") << 0 << false;
    QTest::newRow("on the dragged tile, lifted last") << 4 << false;
    QTest::newRow("on the bare board, lifted first") << -1 << true;
}

void TouchTest::aSecondFingerMovesNoOtherTile()
{
    QFETCH(int, secondOn);
    QFETCH(bool, secondLiftsFirst);
    // Tile 0 lies in slot 4 beforehand.
    Finger().DragCentreTo(*Form, TileAt(*Form, 0), SlotCentre(*Form, 4));
    QCOMPARE(Form->Game().Answer[4], 0);

    TLetterTile *dragged = TileAt(*Form, 4);
    const QPoint grip(dragged->BoardSize().width() / 2, dragged->BoardSize().height() / 2);
    const QPoint secondAt =
        secondOn >= 0 ? TileAt(*Form, secondOn)->BoardRect().center() : QPoint(500, 600);
    QList<QPoint> others = TilePositions(*Form);
    others.removeAt(4);

    TFingers fingers(Form->windowHandle());
    fingers.Press(0, dragged->BoardPos() + grip);
    fingers.Press(1, secondAt);
    fingers.Move(0, dragged->BoardPos() + grip + QPoint(0, -40));
    fingers.Move(1, secondAt + QPoint(6, 4), 2);
    fingers.Move(0, SlotCentre(*Form, 1));
    if (secondLiftsFirst) {
        fingers.Move(1, SlotCentre(*Form, 3));
        fingers.Release(1);
        fingers.Release(0);
    } else {
        // The finger left on the glass slides on from where it is and lifts over the row.
        fingers.Release(0);
        fingers.Move(1, SlotCentre(*Form, 3));
        fingers.Release(1);
    }

    QCOMPARE(dragged->BoardPos(), Form->Geometry().SnapPos(1, dragged->BoardSize().width()));
    QCOMPARE(Form->Game().Answer, (QVector<int>{-1, 4, -1, -1, 0}));
    QList<QPoint> after = TilePositions(*Form);
    after.removeAt(4);
    QCOMPARE(after, others);
    QVERIFY(!Form->Game().MPressed());
    // Afterwards one finger drags again as usual.
    TLetterTile *next = TileAt(*Form, 11);
    Finger().DragCentreTo(*Form, next, SlotCentre(*Form, 3));
    QCOMPARE(Form->Game().Answer[3], 11);
}

void TouchTest::aTapOnTheQuestionMarkOpensTheAboutWindowWhoseButtonsAnswerTaps()
{
    TAboutForm about(Form.get());
    Form->SetAboutForm(&about);
    QVector<int> historyAfterTaps;
    int pointerAfterTaps = -1;
    bool wasModal = false;
    TModalAnswerer answerer([&](QWidget *modal) {
        wasModal = modal == &about;
        TFingers finger(about.windowHandle());
        finger.Tap(CentreIn(about.findChild<QPushButton *>("NextBtn")));
        finger.Tap(CentreIn(about.findChild<QPushButton *>("NextBtn")));
        finger.Tap(CentreIn(about.findChild<QPushButton *>("PrevBtn")));
        historyAfterTaps = about.history();
        pointerAfterTaps = about.historyPointer();
        finger.Tap(CentreIn(about.findChild<QPushButton *>("BitBtn1")));
    });
    TFingers finger(Form->windowHandle());
    finger.Tap(CentreIn(Form->findChild<QWidget *>("Label2")));
    QTRY_VERIFY(wasModal);
    QCOMPARE(historyAfterTaps.size(), 3);
    QCOMPARE(pointerAfterTaps, 1);
    QTRY_VERIFY(!about.isVisible());
    // The board goes on taking the finger afterwards.
    Finger().DragCentreTo(*Form, TileAt(*Form, 3), SlotCentre(*Form, 0));
    QCOMPARE(Form->Game().Answer[0], 3);
}

void TouchTest::theExitQuestionIsAnsweredByATap_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Да closes the game") << true;
    QTest::newRow("Нет keeps it") << false;
}

void TouchTest::theExitQuestionIsAnsweredByATap()
{
    QFETCH(bool, yes);
    bool asked = false;
    TModalAnswerer answerer(ToTheQuestion([&](TExitQuestion *question) {
        asked = true;
        TFingers finger(question->windowHandle());
        finger.Tap(CentreIn(yes ? question->YesButton() : question->NoButton()));
    }));
    Form->close();
    QCOMPARE(answerer.Asked, 1);
    QVERIFY(asked);
    QCOMPARE(Form->isVisible(), !yes);
}

QTEST_MAIN(TouchTest)
#include "tst_touch.moc"
