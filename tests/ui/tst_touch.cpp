// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Guards playing by touch, as on a touch panel or an interactive whiteboard: a finger drags a
// tile as the left button does, a second finger moves nothing, and "?", the about window and
// the exit question answer taps. Does not look at painting, nor at mouse play.
#include "chars.h"
#include "exitquestion.h"
#include "programlook.h"
#include "uabout.h"
#include "windowfixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <qpa/qwindowsysteminterface.h>

#include <functional>

namespace {
constexpr std::chrono::milliseconds ShortFeedback{50};

QPointingDevice *TouchScreen()
{
    static QPointingDevice *device = QTest::createTouchDevice();
    return device;
}

// Fingers on one window's glass. Every event carries each finger still down, the others as
// stationary, as a touch screen reports them.
class TFingers
{
public:
    explicit TFingers(QWindow *window) : Touch(QTest::touchEvent(window, TouchScreen(), false)) {}

    void Press(int id, QPoint at)
    {
        Send(id, [&] { Touch.press(id, at); });
        Down.insert(id, at);
    }
    // Slides finger id to the point in a few steps, as a finger does.
    void Move(int id, QPoint to, int steps = 4)
    {
        const QPoint from = Down.value(id);
        for (int step = 1; step <= steps; ++step) {
            const QPoint at = from + (to - from) * step / steps;
            Send(id, [&] { Touch.move(id, at); });
        }
        Down.insert(id, to);
    }
    void Release(int id)
    {
        const QPoint at = Down.take(id);
        Send(id, [&] { Touch.release(id, at); });
    }
    void Tap(QPoint at)
    {
        Press(0, at);
        Release(0);
    }

private:
    void Send(int id, const std::function<void()> &change)
    {
        for (auto finger = Down.cbegin(); finger != Down.cend(); ++finger)
            if (finger.key() != id)
                Touch.stationary(finger.key());
        change();
        Touch.commit();
    }

    QTest::QTouchEventSequence Touch;
    QMap<int, QPoint> Down;
};

// A finger on the tile's middle, slid until the tile's centre is at the point, and lifted.
void TouchDragCentreTo(TForm1 &form, TLetterTile *tile, QPoint centre)
{
    TFingers finger(form.windowHandle());
    const QPoint grip(tile->BoardSize().width() / 2, tile->BoardSize().height() / 2);
    finger.Press(0, tile->BoardPos() + grip);
    finger.Move(0, centre);
    finger.Release(0);
}

QList<QPoint> TilePositions(const TForm1 &form)
{
    QList<QPoint> positions;
    for (TLetterTile *tile : BoardTiles(form))
        positions << tile->BoardPos();
    return positions;
}

// Runs action on the modal window as soon as it is up, from inside its own event loop; gives up
// when owner goes.
void WhenModal(QObject *owner, std::function<void(QWidget *)> action)
{
    auto *timer = new QTimer(owner);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            timer->deleteLater();
            timer->stop();
            action(modal);
        }
    });
    timer->start();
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
    void init();
    void cleanup() { Form.reset(); }

    void aTileFollowsTheFingerAndGoesHomeWhenLifted();
    void aWholeLevelIsSolvedByTouch();
    void aTileLiftedOutsideAFreeSlotGoesBack_data();
    void aTileLiftedOutsideAFreeSlotGoesBack();
    void aPlacedTileStaysUnderAFinger();
    void aTouchCancelledBySystemLeavesNoTileHeld();
    void aSecondFingerMovesNoOtherTile_data();
    void aSecondFingerMovesNoOtherTile();
    void aTapOnTheQuestionMarkOpensTheAboutWindowWhoseButtonsAnswerTaps();
    void theExitQuestionIsAnsweredByATap_data();
    void theExitQuestionIsAnsweredByATap();

private:
    std::unique_ptr<TForm1> Form;
};

void TouchTest::init()
{
    Form = std::make_unique<TForm1>(nullptr, ShortFeedback);
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    BuildLevelWithWord(*Form, 1, QStringLiteral("ЗЕБРА"));
    FlushDeletes();
}

void TouchTest::aTileFollowsTheFingerAndGoesHomeWhenLifted()
{
    TLetterTile *tile = TileAt(*Form, 7);
    const QPoint home = tile->BoardPos();
    TFingers finger(Form->windowHandle());
    finger.Press(0, home + QPoint(5, 5));
    QVERIFY(Form->Game().MPressed);
    finger.Move(0, home + QPoint(45, 25));
    QCOMPARE(tile->BoardPos(), home + QPoint(40, 20));
    finger.Move(0, home + QPoint(-15, 8));
    QCOMPARE(tile->BoardPos(), home + QPoint(-20, 3));
    finger.Release(0);
    QVERIFY(!Form->Game().MPressed);
    QCOMPARE(tile->BoardPos(), home);
}

void TouchTest::aWholeLevelIsSolvedByTouch()
{
    const QVector<int> right = RightTiles(*Form);
    QCOMPARE(right.size(), 5);
    for (int slot = 0; slot + 1 < right.size(); ++slot) {
        TLetterTile *tile = TileAt(*Form, right[slot]);
        TouchDragCentreTo(*Form, tile, SlotCentre(*Form, slot));
        QCOMPARE(Form->Game().Answer[slot], right[slot]);
        QCOMPARE(tile->BoardPos(), Form->Geometry().SnapPos(slot, tile->BoardSize().width()));
    }
    QCOMPARE(Form->Game().LevelNum, 1);

    // The praise is looked at from inside its wait.
    QWidget *happy = Form->findChild<QWidget *>("HappyImage");
    bool praised = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] { praised |= happy->isVisible(); });
    look.start(5);
    TouchDragCentreTo(*Form, TileAt(*Form, right.last()), SlotCentre(*Form, right.size() - 1));
    QVERIFY(praised);
    QCOMPARE(Form->Game().LevelNum, 2);
    QCOMPARE(Form->Game().Answer, QVector<int>(4, -1));
    FlushDeletes();
    QCOMPARE(BoardTiles(*Form).size(), 18);
}

void TouchTest::aTileLiftedOutsideAFreeSlotGoesBack_data()
{
    // Five letters at 999: the row spans x 339..658 and y 70..134; slot 2 is x 467..531.
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<bool>("occupySlot2First");
    QTest::newRow("below the row") << QPoint(400, GamePanelDY + WordHeight + 1) << false;
    QTest::newRow("into the grid") << QPoint(500, 400) << false;
    QTest::newRow("over an occupied slot") << QPoint(509, 100) << true;
    QTest::newRow("out of the window") << QPoint(-50, -50) << false;
}

void TouchTest::aTileLiftedOutsideAFreeSlotGoesBack()
{
    QFETCH(QPoint, centre);
    QFETCH(bool, occupySlot2First);
    if (occupySlot2First) {
        TouchDragCentreTo(*Form, TileAt(*Form, 0), SlotCentre(*Form, 2));
        QCOMPARE(Form->Game().Answer[2], 0);
    }
    const QVector<int> answer = Form->Game().Answer;
    TLetterTile *tile = TileAt(*Form, 9);
    const QPoint home = tile->BoardPos();
    TouchDragCentreTo(*Form, tile, centre);
    QCOMPARE(tile->BoardPos(), home);
    QCOMPARE(Form->Game().Answer, answer);
    QVERIFY(!Form->Game().MPressed);
}

void TouchTest::aPlacedTileStaysUnderAFinger()
{
    TLetterTile *tile = TileAt(*Form, 5);
    TouchDragCentreTo(*Form, tile, SlotCentre(*Form, 3));
    const QPoint placed = tile->BoardPos();
    TouchDragCentreTo(*Form, tile, QPoint(500, 400));
    QCOMPARE(tile->BoardPos(), placed);
    QCOMPARE(Form->Game().Answer[3], 5);
    QVERIFY(!Form->Game().MPressed);
}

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
    QVERIFY(!Form->Game().MPressed);
    QCOMPARE(tile->BoardPos(), home);
    TLetterTile *next = TileAt(*Form, 8);
    TouchDragCentreTo(*Form, next, SlotCentre(*Form, 0));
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
    TouchDragCentreTo(*Form, TileAt(*Form, 0), SlotCentre(*Form, 4));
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
    QVERIFY(!Form->Game().MPressed);
    // Afterwards one finger drags again as usual.
    TLetterTile *next = TileAt(*Form, 11);
    TouchDragCentreTo(*Form, next, SlotCentre(*Form, 3));
    QCOMPARE(Form->Game().Answer[3], 11);
}

void TouchTest::aTapOnTheQuestionMarkOpensTheAboutWindowWhoseButtonsAnswerTaps()
{
    TAboutForm about(Form.get());
    Form->SetAboutForm(&about);
    QVector<int> historyAfterTaps;
    int pointerAfterTaps = -1;
    bool wasModal = false;
    WhenModal(Form.get(), [&](QWidget *modal) {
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
    QVERIFY(wasModal);
    QCOMPARE(historyAfterTaps.size(), 3);
    QCOMPARE(pointerAfterTaps, 1);
    QTRY_VERIFY(!about.isVisible());
    // The board goes on taking the finger afterwards.
    TouchDragCentreTo(*Form, TileAt(*Form, 3), SlotCentre(*Form, 0));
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
    WhenModal(Form.get(), [&](QWidget *modal) {
        auto *question = qobject_cast<TExitQuestion *>(modal);
        asked = question != nullptr;
        if (!question)
            return;
        TFingers finger(question->windowHandle());
        finger.Tap(CentreIn(yes ? question->YesButton() : question->NoButton()));
    });
    Form->close();
    QVERIFY(asked);
    QCOMPARE(Form->isVisible(), !yes);
}

QTEST_MAIN(TouchTest)
#include "tst_touch.moc"
