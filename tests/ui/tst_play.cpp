// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Guards playing with the mouse: picking up, dragging and dropping tiles in every state of a
// drag, the praise and try-again feedback with its picture and its ten seconds in which input
// waits, and the question before closing. Does not look at painting.
#include "chars.h"
#include "exitquestion.h"
#include "graphicscolor.h"
#include "programlook.h"
#include "windowfixture.h"
#include "windowmanager.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QAccessible>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <qpa/qwindowsysteminterface.h>

#include <functional>

namespace {
// Handed to the form in init() as its feedback length, so a finished word holds a test for a
// fraction of a second. It must stay well above the watcher's 5 ms tick: 60 ms leaves room for
// about a dozen looks, while a value near 5 could let a feedback pass unseen.
constexpr std::chrono::milliseconds ShortFeedback{60};

// What the window showed while a feedback was on screen.
struct TSeenFeedback
{
    // Holds a text once per change, not once per tick: a praise that stays up for ten ticks is one
    // entry, and two messages in a row are two.
    QStringList texts;
    QColor color;
    QString picture; // the visible picture's name
    // Judged afresh on each tick that finds a picture visible, so after the wait it tells of the
    // last such tick.
    bool pictureAboveTiles = false;
    bool panelShown = false;
    // Sticky: one tick that finds a drag under way sets it for good.
    bool dragStartedMeanwhile = false;
};

// Watches the feedback from inside its wait, which runs timers but holds input back.
class TFeedbackWatcher : public QObject
{
public:
    // The timer runs from construction on, so the watcher has to exist before the drop that
    // completes the word. That drop returns after the feedback is over, and by then there is
    // nothing left to see.
    explicit TFeedbackWatcher(TForm1 &form) : Form(form)
    {
        Timer.setInterval(5);
        connect(&Timer, &QTimer::timeout, this, [this] { Look(); });
        Timer.start();
    }
    TSeenFeedback Seen;
    // Runs once, inside the tick that first finds the panel visible, after that tick has been
    // recorded in Seen. Tests use it to send input in the middle of a feedback.
    std::function<void()> OnFirstSight;

private:
    void Look()
    {
        auto *memo = Form.findChild<QPlainTextEdit *>("Memo1");
        auto *panel = Form.findChild<QWidget *>("MessagePanel");
        // The panel's visibility is what marks a feedback. Ticks before and after it leave Seen
        // untouched, so a test can read the results once the drop has returned.
        if (!panel->isVisible())
            return;
        Seen.panelShown = true;
        const QString text = memo->toPlainText();
        if (Seen.texts.isEmpty() || Seen.texts.last() != text)
            Seen.texts << text;
        Seen.color = memo->palette().color(QPalette::Text);
        Seen.dragStartedMeanwhile |= Form.Game().MPressed;
        const QObjectList children = Form.children();
        for (const char *name : {"HappyImage", "SadImage"}) {
            auto *picture = Form.findChild<QWidget *>(name);
            if (!picture->isVisible())
                continue;
            Seen.picture = name;
            // Qt keeps sibling widgets in stacking order in the parent's child list, the topmost
            // last. A tile with a smaller index than the picture therefore lies beneath it.
            const qsizetype at = children.indexOf(picture);
            // Set to true before the loop, which can then only clear it: a single tile above the
            // picture makes the answer false for this tick.
            Seen.pictureAboveTiles = true;
            for (TLetterTile *tile : BoardTiles(Form))
                Seen.pictureAboveTiles &= children.indexOf(tile) < at;
        }
        if (OnFirstSight) {
            // Taken out and cleared before the call, so a callback that lets events run cannot be
            // entered a second time by the next tick. The explicit nullptr is needed because a
            // moved-from std::function is not guaranteed to be empty.
            auto once = std::move(OnFirstSight);
            OnFirstSight = nullptr;
            once();
        }
    }
    TForm1 &Form;
    QTimer Timer;
};

// The handle is null until the native window exists, so the form must have been shown first;
// init() sees to that. Events sent to it pass through Qt's own choice of the receiving widget, as
// real input does, instead of going straight to a tile.
QWindow *Window(TForm1 &form)
{
    return form.windowHandle();
}

// Presses on the tile's middle and lets go where its centre, as the drop measures it, is at
// the given point.
void DragCentreTo(TForm1 &form, TLetterTile *tile, QPoint centre,
                  Qt::MouseButton button = Qt::LeftButton)
{
    // The tile keeps its distance to the pointer during a drag, so gripping it by half its size
    // makes the pointer's position and the tile's centre the same point.
    const QPoint grip(tile->BoardSize().width() / 2, tile->BoardSize().height() / 2);
    const QPoint start = tile->BoardPos() + grip;
    QTest::mousePress(Window(form), button, {}, start);
    // Goes there in quarters, so the form sees a moving drag and not one jump. The multiplication
    // comes before the division, which makes the fourth step land exactly on the target.
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(Window(form), start + (centre - start) * step / 4);
    // When this fills the last free slot, the form judges the word and runs the whole feedback
    // inside the release, so the call returns only after the wait.
    QTest::mouseRelease(Window(form), button, {}, centre);
}

// Drags the letters of the word on screen into every slot but the last, in order; returns the
// home-cell numbers of the word's letters.
QVector<int> FillAllButTheLastSlot(TForm1 &form)
{
    // Five letters give drops into slots 0 to 3 and leave slot 4 free. The word is judged when the
    // row is full, so the caller can set up its watcher before making the last drop itself.
    const QVector<int> right = RightTiles(form);
    for (int slot = 0; slot + 1 < right.size(); ++slot)
        DragCentreTo(form, TileAt(form, right[slot]), SlotCentre(form, slot));
    return right;
}

// A press that the platform queues, as it holds a pupil's press while input waits.
void QueuePress(TForm1 &form, QPoint at)
{
    // Asynchronous delivery puts the event in the queue and returns at once, so this may be called
    // from inside a timer tick. The first button argument is the set held down after the event,
    // the second the one that changed.
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        Window(form), at, Window(form)->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
        QEvent::MouseButtonPress);
}

// Answers the exit question with action as soon as it is up; counts the questions asked.
class TQuestionAnswerer : public QObject
{
public:
    // Closing the form blocks in the question's own modal loop, so the test cannot answer from its
    // next statement. A timer still fires in that loop and finds the question there. Create the
    // answerer before the close request.
    explicit TQuestionAnswerer(std::function<void(TExitQuestion *)> action)
        : Action(std::move(action))
    {
        connect(&Timer, &QTimer::timeout, this, [this] {
            auto *question = qobject_cast<TExitQuestion *>(QApplication::activeModalWidget());
            // The timer goes on ticking while an answered question is still closing; without the
            // comparison it would be counted and answered twice.
            if (!question || question == Answered)
                return;
            // Noted before Action runs, since Action may process events and let the next tick in.
            Answered = question;
            ++Asked;
            LastTitle = question->windowTitle();
            LastText = question->text();
            Action(question);
        });
        Timer.start(5);
    }
    int Asked = 0;
    QString LastTitle, LastText;

private:
    std::function<void(TExitQuestion *)> Action;
    // Becomes null when the question is deleted, so a later question that happens to get the same
    // address still counts as new.
    QPointer<TExitQuestion> Answered;
    QTimer Timer;
};
} // namespace

// Qt Test calls init() and cleanup() around every test function and every data row, so each starts
// on a new form with level 1 and an empty answer row.
class PlayTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseProgramFont(); }
    void init();
    void cleanup() { Form.reset(); }

    void anyButtonDragsATileThatFollowsThePointer_data();
    void anyButtonDragsATileThatFollowsThePointer();
    void aTileLetGoOutsideAFreeSlotGoesBack_data();
    void aTileLetGoOutsideAFreeSlotGoesBack();
    void aTileLetGoOverAFreeSlotSnapsAndIsRecorded();
    void aPlacedTileCannotBePickedUp_data();
    void aPlacedTileCannotBePickedUp();
    void movesAndReleasesWithoutADragDoNothing();
    void aSecondPressGoesOnWithTheSameDrag();
    void anInterruptedDragLeavesABoardThatPlaysOn_data();
    void anInterruptedDragLeavesABoardThatPlaysOn();
    void aTileDraggedThroughAResizeGoesBackToItsNewHome();
    void theWordInOrderBringsPraiseAndTheNextLevel();
    void aWrongWordBringsTryAgainAndTheSameLevel();
    void theLastLevelPraisesTwiceAndStartsANewGame();
    void aClickDuringFeedbackIsHandledAfterIt();
    void aCloseRequestDuringFeedbackIsAskedAfterIt();
    void theExitQuestionDecides_data();
    void theExitQuestionDecides();
    void everyCloseRequestAsksAgain();

private:
    std::unique_ptr<TForm1> Form;
};

void PlayTest::init()
{
    Form = std::make_unique<TForm1>(nullptr, ShortFeedback);
    Form->show();
    // Input sent to a window that is not yet on screen may be lost, so the tests wait for it here.
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    // A fixed five-letter word fixes the number of slots and the place of the row, on which the
    // coordinates written out in the tests depend.
    BuildLevelWithWord(*Form, 1, QStringLiteral("ЗЕБРА"));
    // Tiles of the replaced layout are still children of the form until their deferred deletion
    // has run; it is forced here so that lookups find the new ones.
    FlushDeletes();
}

void PlayTest::anyButtonDragsATileThatFollowsThePointer_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void PlayTest::anyButtonDragsATileThatFollowsThePointer()
{
    QFETCH(Qt::MouseButton, button);
    TLetterTile *tile = TileAt(*Form, 7);
    const QPoint home = tile->BoardPos();
    // Gripped 5 pixels in from the corner, so in each step below the tile must be at the pointer's
    // position less (5, 5): the pointer at home + (45, 25) means the tile at home + (40, 20).
    QTest::mousePress(Window(*Form), button, {}, home + QPoint(5, 5));
    QVERIFY(Form->Game().MPressed);
    QTest::mouseMove(Window(*Form), home + QPoint(45, 25));
    QCOMPARE(tile->BoardPos(), home + QPoint(40, 20));
    // Far out of the window and back: the tile keeps following.
    QTest::mouseMove(Window(*Form), QPoint(-300, 900));
    // (-300, 900) less the grip of (5, 5): the position is not clamped to the window.
    QCOMPARE(tile->BoardPos(), QPoint(-305, 895));
    QTest::mouseMove(Window(*Form), home + QPoint(-15, 8));
    QCOMPARE(tile->BoardPos(), home + QPoint(-20, 3));
    QTest::mouseRelease(Window(*Form), button, {}, home + QPoint(-15, 8));
    QVERIFY(!Form->Game().MPressed);
    QCOMPARE(tile->BoardPos(), home);
}

void PlayTest::aTileLetGoOutsideAFreeSlotGoesBack_data()
{
    // Five letters at 999: the row spans x 339..658 and y 70..134.
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<bool>("occupySlot2First");
    // 135 and 69 are the first values outside the inclusive range 70 to 134, so a bound that is
    // off by one fails here.
    QTest::newRow("below the row") << QPoint(400, 135) << false;
    QTest::newRow("above the row") << QPoint(400, 69) << false;
    QTest::newRow("left of the row") << QPoint(338, 100) << false;
    // Five slots of 64 starting at 339 end before 339 + 320 = 659, which makes 659 the first x
    // outside.
    QTest::newRow("on the row's right edge") << QPoint(659, 100) << false;
    // Slot 2 begins at 339 + 128 = 467, so x = 477 lies well inside it.
    QTest::newRow("over an occupied slot") << QPoint(339 + 128 + 10, 100) << true;
    QTest::newRow("out of the window") << QPoint(-50, -50) << false;
}

void PlayTest::aTileLetGoOutsideAFreeSlotGoesBack()
{
    QFETCH(QPoint, centre);
    QFETCH(bool, occupySlot2First);
    if (occupySlot2First) {
        DragCentreTo(*Form, TileAt(*Form, 0), SlotCentre(*Form, 2));
        QCOMPARE(Form->Game().Answer[2], 0);
    }
    const QVector<int> answer = Form->Game().Answer;
    // In the row with the occupied slot this is the tile's place in slot 2; in the others it is
    // its home. Either way the failed drop of tile 9 must not move it.
    const QPoint inSlot = TileAt(*Form, 0)->BoardPos();
    TLetterTile *tile = TileAt(*Form, 9);
    const QPoint home = tile->BoardPos();
    DragCentreTo(*Form, tile, centre);
    QCOMPARE(tile->BoardPos(), home);
    QCOMPARE(Form->Game().Answer, answer);
    QCOMPARE(TileAt(*Form, 0)->BoardPos(), inSlot);
    QVERIFY(!Form->Game().MPressed);
}

void PlayTest::aTileLetGoOverAFreeSlotSnapsAndIsRecorded()
{
    // Edges of the row count as inside: the left edge, the top and the bottom.
    const struct
    {
        int num;
        QPoint centre;
        int slot;
    } drops[] = {{4, {339, 70}, 0}, {10, {339 + 64 + 63, 134}, 1}, {17, {658, 100}, 4}};
    // The slot is the distance from the row's left edge divided by 64: 339 gives 0, 466 gives 127
    // / 64 = 1, and 658 gives 319 / 64 = 4. The second point is the last pixel of its slot and the
    // third the last of the row.
    for (const auto &drop : drops) {
        TLetterTile *tile = TileAt(*Form, drop.num);
        DragCentreTo(*Form, tile, drop.centre, Qt::RightButton);
        // The tile is centred across its slot and set against the row's top, wherever in the slot
        // it was let go.
        QCOMPARE(tile->BoardPos(), QPoint(339 + 64 * drop.slot + (64 - tile->BoardSize().width()) / 2, 70));
        QCOMPARE(Form->Game().Answer[drop.slot], drop.num);
    }
    // A value of -1 marks a free slot. Two are still free, so the word is not judged yet: the
    // level stays and no message appears.
    QCOMPARE(Form->Game().Answer, (QVector<int>{4, 10, -1, -1, 17}));
    QCOMPARE(Form->Game().LevelNum, 1);
    QVERIFY(!Form->findChild<QWidget *>("MessagePanel")->isVisible());
}

void PlayTest::aPlacedTileCannotBePickedUp_data()
{
    // Runs for the same three buttons; the rows go into the table of the test being prepared, so
    // the two do not interfere.
    anyButtonDragsATileThatFollowsThePointer_data();
}

void PlayTest::aPlacedTileCannotBePickedUp()
{
    QFETCH(Qt::MouseButton, button);
    TLetterTile *tile = TileAt(*Form, 5);
    DragCentreTo(*Form, tile, SlotCentre(*Form, 3));
    const QPoint placed = tile->BoardPos();
    // Pressed and carried away, it does not move even while the button is held.
    const QPoint grip = tile->BoardRect().center();
    QTest::mousePress(Window(*Form), button, {}, grip);
    QTest::mouseMove(Window(*Form), grip + QPoint(0, 200));
    QCOMPARE(tile->BoardPos(), placed);
    QVERIFY(!Form->DraggedTile());
    QTest::mouseRelease(Window(*Form), button, {}, grip + QPoint(0, 200));
    // A second attempt with a complete drag, to show that the refused press left nothing behind
    // that would let the next one through.
    DragCentreTo(*Form, tile, QPoint(500, 400), button);
    QCOMPARE(tile->BoardPos(), placed);
    QCOMPARE(Form->Game().Answer[3], 5);
    QVERIFY(!Form->Game().MPressed);
}

void PlayTest::movesAndReleasesWithoutADragDoNothing()
{
    QList<QPoint> before;
    for (TLetterTile *tile : BoardTiles(*Form))
        before << tile->BoardPos();
    for (int num : {0, 8, 17})
        QTest::mouseMove(Window(*Form), TileAt(*Form, num)->BoardRect().center());
    // A release with no press before it, over a tile, where a handler that did not check for a
    // running drag would have something to act on.
    QTest::mouseRelease(Window(*Form), Qt::LeftButton, {}, TileAt(*Form, 8)->BoardRect().center());
    QList<QPoint> after;
    for (TLetterTile *tile : BoardTiles(*Form))
        after << tile->BoardPos();
    QCOMPARE(after, before);
    QVERIFY(!Form->Game().MPressed);
}

void PlayTest::aSecondPressGoesOnWithTheSameDrag()
{
    TLetterTile *tile = TileAt(*Form, 2);
    const QPoint home = tile->BoardPos();
    const QPoint start = home + QPoint(6, 6);
    QTest::mousePress(Window(*Form), Qt::LeftButton, {}, start);
    QTest::mouseMove(Window(*Form), start + QPoint(100, 200));
    QTest::mousePress(Window(*Form), Qt::RightButton, Qt::NoModifier, start + QPoint(100, 200));
    QTest::mouseMove(Window(*Form), start + QPoint(150, 250));
    // Measured from the first press: the pointer is at start + (150, 250), and start is home + (6,
    // 6). The right button going down in between neither ends the drag nor shifts the tile.
    QCOMPARE(tile->BoardPos(), home + QPoint(150, 250));
    // Let go away from the row: home, not where the second press found it.
    QTest::mouseRelease(Window(*Form), Qt::RightButton, {}, start + QPoint(150, 250));
    // The release of either button ends the drag, here the right one, although the left one began
    // it.
    QCOMPARE(tile->BoardPos(), home);
    // The left button still held moves nothing any more; its release changes nothing.
    QTest::mouseMove(Window(*Form), start + QPoint(10, 10));
    QTest::mouseRelease(Window(*Form), Qt::LeftButton, {}, start + QPoint(10, 10));
    QCOMPARE(tile->BoardPos(), home);
}

void PlayTest::anInterruptedDragLeavesABoardThatPlaysOn_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("close request answered Нет") << "close";
    QTest::newRow("minimised and restored") << "minimise";
    QTest::newRow("hidden and shown") << "hide";
    QTest::newRow("about window opened") << "modal";
    QTest::newRow("about window opened by F1") << "F1";
    QTest::newRow("press queued in a feedback, close request behind it") << "feedback";
    QTest::newRow("second button, first let go outside the window") << "second button";
    QTest::newRow("pointer taken by another window") << "grab";
    QTest::newRow("release never sent, a press elsewhere") << "lost release";
    QTest::newRow("another desktop chosen and back") << "unmapped";
    QTest::newRow("release never seen, then a key") << "key after lost release";
    QTest::newRow("release never seen, then an assistive press") << "assistive after lost release";
}

void PlayTest::anInterruptedDragLeavesABoardThatPlaysOn()
{
    QFETCH(QString, how);
    // Tile 0 lies in slot 1 beforehand; tile 8 (cell 1, 2) is the one in the pupil's hand.
    DragCentreTo(*Form, TileAt(*Form, 0), SlotCentre(*Form, 1));
    TLetterTile *held = TileAt(*Form, 8);
    const QPoint grip = held->BoardPos() + QPoint(5, 5);
    // Over the answer row, over the filled slot 1: where an unrecorded letter would do harm.
    const QPoint overRow =
        SlotCentre(*Form, 1) - QPoint(held->BoardSize().width() / 2, held->BoardSize().height() / 2) + QPoint(5, 5);
    // Ends with the tile's centre on the middle of slot 1: overRow is that middle less half the
    // tile plus the grip of (5, 5), and the tile follows at the pointer less the grip. No release
    // is sent, so each branch takes over with the drag still running.
    auto pressAndLift = [&] {
        QTest::mousePress(Window(*Form), Qt::LeftButton, {}, grip);
        QTest::mouseMove(Window(*Form), overRow);
        QVERIFY(Form->DraggedTile() == held);
    };
    // Answers in whichever branch a question comes up, and keeps the form open so that the checks
    // at the end have a board to look at.
    TQuestionAnswerer answerer([](TExitQuestion *question) { question->NoButton()->click(); });

    if (how == "close") {
        pressAndLift();
        // Delivered synchronously, so the question has been asked and answered by the time the
        // call returns and the count can be checked at once.
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
            Window(*Form));
        QCOMPARE(answerer.Asked, 1);
    } else if (how == "minimise" || how == "hide") {
        pressAndLift();
        how == "minimise" ? Form->showMinimized() : Form->hide();
        // The platform reports the change later; the pupil comes back after it.
        QCoreApplication::processEvents();
        Form->showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        QCoreApplication::processEvents();
    } else if (how == "modal" || how == "F1") {
        QDialog about(Form.get());
        Form->SetAboutForm(&about);
        pressAndLift();
        // Queued before the dialog opens, because opening it blocks; the timer fires in the
        // dialog's own loop and accepts it.
        QTimer::singleShot(0, &about, &QDialog::accept);
        if (how == "F1")
            QTest::keyClick(Form.get(), Qt::Key_F1);
        else
            about.exec();
        // A dialog that was never accepted has the result 0, so this also proves that F1 opened
        // this very dialog.
        QCOMPARE(about.result(), int(QDialog::Accepted));
    } else if (how == "feedback") {
        // A fresh layout with an empty row, whose word the pupil then completes.
        BuildLevelWithWord(*Form, 1, QStringLiteral("ЗЕБРА"));
        const QVector<int> word = FillAllButTheLastSlot(*Form);
        // Cell (2, 0) is never in the answer row when the next level starts.
        const QPoint cellMiddle(10 + 163 / 2, 170 + 250);
        TFeedbackWatcher watcher(*Form);
        // Both events are queued in this order while input waits. Afterwards the press lifts a
        // letter of the next level, and the close request then interrupts that drag.
        watcher.OnFirstSight = [&] {
            QueuePress(*Form, cellMiddle);
            QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                Window(*Form));
        };
        DragCentreTo(*Form, TileAt(*Form, word.last()), SlotCentre(*Form, word.size() - 1));
        // The queued events need a running event loop to arrive, hence a check that waits instead
        // of a plain comparison.
        QTRY_COMPARE(answerer.Asked, 1);
        QCOMPARE(Form->Game().LevelNum, 2);
    } else if (how == "second button") {
        pressAndLift();
        QTest::mouseMove(Window(*Form), QPoint(-60, 300));
        QTest::mousePress(Window(*Form), Qt::RightButton, {}, QPoint(-60, 300));
        // The button that started the drag comes up while the other is still down; the last
        // release then finds nothing to drop.
        QTest::mouseRelease(Window(*Form), Qt::LeftButton, {}, QPoint(-60, 300));
        QTest::mouseRelease(Window(*Form), Qt::RightButton, {}, QPoint(-60, 300));
    } else if (how == "grab") {
        pressAndLift();
        QWidget other;
        other.resize(100, 100);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        // While another widget holds the grab, Qt sends it the mouse events, so the release below,
        // though aimed at the form's window, does not reach the form.
        other.grabMouse();
        QTest::mouseRelease(Window(*Form), Qt::LeftButton, {}, overRow);
        other.releaseMouse();
    } else if (how == "lost release") {
        // The platform lost the release: the next press is a first button down again.
        pressAndLift();
        QTest::mousePress(Window(*Form), Qt::LeftButton, {}, QPoint(500, 600));
        QTest::mouseRelease(Window(*Form), Qt::LeftButton, {}, QPoint(500, 600));
    } else if (how == "unmapped") {
        pressAndLift();
        MapByWindowManager(Window(*Form), false);
        QVERIFY(!Window(*Form)->isExposed());
        // The drag has to end when the window goes, not when it comes back, so this is checked
        // before mapping it again.
        QVERIFY(!Form->DraggedTile());
        MapByWindowManager(Window(*Form), true);
        // The button comes up where the window was not.
        QTest::mouseRelease(Window(*Form), Qt::LeftButton, {}, overRow);
    } else if (how == "key after lost release" || how == "assistive after lost release") {
        // The release went to a window of another program: a drag is recorded, no button is
        // down.
        pressAndLift();
        QWindow foreign;
        foreign.setGeometry(1100, 0, 50, 50);
        foreign.show();
        QVERIFY(QTest::qWaitForWindowExposed(&foreign));
        // Qt keeps one button state for the whole application. A release delivered to a window
        // that is not the form's clears that state while the form still believes in its drag.
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            &foreign, QPoint(5, 5), foreign.mapToGlobal(QPoint(5, 5)), Qt::NoButton,
            Qt::LeftButton, QEvent::MouseButtonRelease);
        // These two checks confirm the starting point: a letter recorded as held, and no button
        // down. Without it the branch would pass while testing nothing.
        QVERIFY(Form->DraggedTile() == held);
        QCOMPARE(QGuiApplication::mouseButtons(), Qt::NoButton);
        if (how == "key after lost release") {
            QTest::keyClick(Window(*Form), Qt::Key_Right);
        } else {
            // The letter pressed by assistive technology goes into the first free slot.
            QAccessible::queryAccessibleInterface(TileAt(*Form, 4))
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
            // Tile 0 was laid into slot 1 at the start, so the first free slot is 0. The check
            // waits, as the action may take effect after the call.
            QTRY_COMPARE(Form->Game().Answer.indexOf(4), 0);
        }
    }
    FlushDeletes();

    // Every letter rests at home or in the slot that records it, inside the window.
    QVERIFY(!Form->DraggedTile());
    // Read after the interruption, so the expected positions fit the window as it is now.
    const TBoardGeometry g = Form->Geometry();
    for (TLetterTile *tile : BoardTiles(*Form)) {
        // indexOf gives -1 for a letter that no slot records, and such a letter must lie at home.
        // A letter left over the row without a record would fail here.
        const int slot = Form->Game().Answer.indexOf(tile->Tag);
        const TCoords cell = NumToCoords(tile->Tag);
        QCOMPARE(tile->BoardPos(), slot >= 0 ? g.SnapPos(slot, tile->BoardSize().width())
                                        : g.HomePos(cell.r, cell.c, tile->BoardSize()));
        QVERIFY(Form->rect().contains(tile->BoardRect()));
    }
    // The next press on any home letter lifts it.
    for (TLetterTile *tile : BoardTiles(*Form)) {
        // Letters in the row cannot be lifted, so they are left out.
        if (Form->Game().AnswerHas(tile->Tag))
            continue;
        const QPoint at = tile->BoardRect().center();
        QTest::mousePress(Window(*Form), Qt::LeftButton, {}, at);
        QVERIFY2(Form->DraggedTile() == tile, qPrintable(tile->Letter()));
        // Let go where it was pressed, the tile's centre is over its own cell and not over the
        // row, so it goes home and leaves the board ready for the next one.
        QTest::mouseRelease(Window(*Form), Qt::LeftButton, {}, at);
    }
}

void PlayTest::aTileDraggedThroughAResizeGoesBackToItsNewHome()
{
    TLetterTile *tile = TileAt(*Form, 8); // cell (1, 2)
    const QPoint start = tile->BoardPos() + QPoint(5, 5);
    QTest::mousePress(Window(*Form), Qt::LeftButton, {}, start);
    QTest::mouseMove(Window(*Form), start + QPoint(-200, -60));
    // Resized with the button still down and no release sent.
    Form->resize(600, 742);
    // Tile 8 is in column 2 of row 1. At a width of 600 the cells are 96 wide, not 163, so its
    // cell starts at x = 10 + 192 = 202 and y = 270; the tile sits in the middle of it.
    const QPoint newHome(10 + 96 * 2 + (96 - tile->BoardSize().width()) / 2, 270 + (100 - tile->BoardSize().height()) / 2);
    // Already at home before the release: the resize itself puts the tile back, and the later move
    // must not pull it away.
    QCOMPARE(tile->BoardPos(), newHome);
    // Let go away from the answer row: back to its home in the resized grid.
    QTest::mouseMove(Window(*Form), QPoint(60, 100));
    QTest::mouseRelease(Window(*Form), Qt::LeftButton, {}, QPoint(60, 100));
    QCOMPARE(tile->BoardPos(), newHome);
    QCOMPARE(Form->Game().Answer, QVector<int>(5, -1));
    // It can be picked up again from there.
    DragCentreTo(*Form, tile, SlotCentre(*Form, 0));
    QCOMPARE(Form->Game().Answer[0], 8);
}

void PlayTest::theWordInOrderBringsPraiseAndTheNextLevel()
{
    const QVector<int> right = RightTiles(*Form);
    for (int slot = 0; slot + 1 < right.size(); ++slot)
        DragCentreTo(*Form, TileAt(*Form, right[slot]), SlotCentre(*Form, slot));
    // Four of five letters in place do not yet count as an answer.
    QCOMPARE(Form->Game().LevelNum, 1);

    TFeedbackWatcher watcher(*Form);
    DragCentreTo(*Form, TileAt(*Form, right.last()), SlotCentre(*Form, right.size() - 1));
    QCOMPARE(watcher.Seen.texts.size(), 1);
    // The praise is one of several phrases, so the test asks for membership and not for a
    // particular text.
    QVERIFY(std::find(HappyPhrases.begin(), HappyPhrases.end(), watcher.Seen.texts[0]) !=
            HappyPhrases.end());
    QCOMPARE(watcher.Seen.color, QColor(0x00, 0x99, 0x00));
    QCOMPARE(watcher.Seen.picture, QStringLiteral("HappyImage"));
    QVERIFY(watcher.Seen.pictureAboveTiles);

    QCOMPARE(Form->Game().LevelNum, 2);
    // Parentheses make four elements of -1; braces would make a list of 4 and -1. The new level
    // has a word of four letters, and none is placed yet.
    QCOMPARE(Form->Game().Answer, QVector<int>(4, -1));
    QVERIFY(!Form->findChild<QWidget *>("MessagePanel")->isVisible());
    QVERIFY(!Form->findChild<QWidget *>("HappyImage")->isVisible());
    QCOMPARE(Form->findChild<QPlainTextEdit *>("Memo1")->toPlainText(), QString());
    // The old level's tiles may still await deletion; without this they would be counted along
    // with the 18 new ones, three rows of six.
    FlushDeletes();
    QCOMPARE(BoardTiles(*Form).size(), 18);
}

void PlayTest::aWrongWordBringsTryAgainAndTheSameLevel()
{
    QVector<int> tiles = RightTiles(*Form);
    // Exchanging the first and last letters gives АЕБРЗ: the right letters in the wrong order, so
    // the order alone makes the answer wrong.
    std::swap(tiles[0], tiles[4]);
    // Kept to compare addresses later. The tiles may be deleted by then, so the pointers must not
    // be followed.
    const QList<TLetterTile *> oldTiles = BoardTiles(*Form);
    TFeedbackWatcher watcher(*Form);
    for (int slot = 0; slot < tiles.size(); ++slot)
        DragCentreTo(*Form, TileAt(*Form, tiles[slot]), SlotCentre(*Form, slot));
    QCOMPARE(watcher.Seen.texts, QStringList{QStringLiteral("Неправильно, попробуй еще раз")});
    QCOMPARE(watcher.Seen.color, QColor(0xFF, 0x00, 0x00));
    QCOMPARE(watcher.Seen.picture, QStringLiteral("SadImage"));
    QVERIFY(watcher.Seen.pictureAboveTiles);
    QCOMPARE(Form->Game().LevelNum, 1);
    QCOMPARE(Form->Game().CurrentWord(), QStringLiteral("ЗЕБРА"));
    // The letters have to be placed again from the start; correct ones are not left in the row.
    QCOMPARE(Form->Game().Answer, QVector<int>(5, -1));
    FlushDeletes();
    for (TLetterTile *tile : BoardTiles(*Form))
        QVERIFY(!oldTiles.contains(tile));
}

void PlayTest::theLastLevelPraisesTwiceAndStartsANewGame()
{
    Form->Game().StartLevel(9);
    // Saved now, because the new game at the end of this test replaces the tasks.
    const QString lastWord = Form->Game().CurrentWord();
    const QVector<int> right = RightTiles(*Form);
    TFeedbackWatcher watcher(*Form);
    for (int slot = 0; slot < right.size(); ++slot)
        DragCentreTo(*Form, TileAt(*Form, right[slot]), SlotCentre(*Form, slot));
    // The two praises follow each other inside the last drop, so the watcher lists both, with the
    // closing message second.
    QCOMPARE(watcher.Seen.texts.size(), 2);
    QCOMPARE(watcher.Seen.texts[1], QStringLiteral("Ты прошел всю игру!"));
    QCOMPARE(watcher.Seen.picture, QStringLiteral("HappyImage"));
    QCOMPARE(Form->Game().LevelNum, 1);
    // A changed word for the last level shows that new tasks were drawn, and not just the level
    // number set back.
    QVERIFY(Form->Game().Tasks[9].Answer != lastWord);
    QCOMPARE(Form->findChild<QLabel *>("Label1")->text().left(2), QStringLiteral("1."));
}

void PlayTest::aClickDuringFeedbackIsHandledAfterIt()
{
    const QVector<int> right = FillAllButTheLastSlot(*Form);
    // Cell (2, 0) is never in the answer row of the next level when the level starts.
    const QPoint cellMiddle(10 + 163 / 2, 170 + 250);
    TFeedbackWatcher watcher(*Form);
    watcher.OnFirstSight = [&] { QueuePress(*Form, cellMiddle); };
    DragCentreTo(*Form, TileAt(*Form, right.last()), SlotCentre(*Form, right.size() - 1));
    // Guards the next check, which would also hold if the watcher had seen no feedback at all.
    QVERIFY(watcher.Seen.panelShown);
    QVERIFY(!watcher.Seen.dragStartedMeanwhile);
    // Afterwards the press reaches the tile of the new level lying there, and drags it.
    QTRY_VERIFY(Form->Game().MPressed);
    QCOMPARE(Form->Game().LevelNum, 2);
    // Cell (2, 0) in rows of six is tile 2 * 6 + 0 = 12.
    TLetterTile *pressed = TileAt(*Form, 12);
    const QPoint home = pressed->BoardPos();
    const QPoint moved = cellMiddle + QPoint(30, 0);
    // Sent through the platform interface with the held button spelled out, because the press was
    // queued there too. QTest keeps its own record of pressed buttons and knows nothing of this
    // one.
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        Window(*Form), moved, Window(*Form)->mapToGlobal(moved), Qt::LeftButton, Qt::NoButton,
        QEvent::MouseMove);
    QCOMPARE(pressed->BoardPos(), home + QPoint(30, 0));
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        Window(*Form), moved, Window(*Form)->mapToGlobal(moved), Qt::NoButton, Qt::LeftButton,
        QEvent::MouseButtonRelease);
    QCOMPARE(pressed->BoardPos(), home);
}

void PlayTest::aCloseRequestDuringFeedbackIsAskedAfterIt()
{
    const QVector<int> right = FillAllButTheLastSlot(*Form);
    bool askedDuringFeedback = false;
    TQuestionAnswerer answerer([&](TExitQuestion *question) {
        // Level 1 still being current also counts as too early: the question has to wait until the
        // next level is set up, not merely until the panel is gone.
        askedDuringFeedback |=
            Form->findChild<QWidget *>("MessagePanel")->isVisible() || Form->Game().LevelNum == 1;
        question->NoButton()->click();
    });
    TFeedbackWatcher watcher(*Form);
    watcher.OnFirstSight = [&] {
        // Queued, since a synchronous request would be handled right inside this tick and could
        // not show whether it is held back.
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            Window(*Form));
    };
    DragCentreTo(*Form, TileAt(*Form, right.last()), SlotCentre(*Form, right.size() - 1));
    QTRY_COMPARE(answerer.Asked, 1);
    QVERIFY(!askedDuringFeedback);
    QVERIFY(Form->isVisible());
    QCOMPARE(Form->Game().LevelNum, 2);
}

void PlayTest::theExitQuestionDecides_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Да clicked") << "yes" << true;
    QTest::newRow("Нет clicked") << "no" << false;
    // A pupil who plays with Space and Enter keeps the game with them.
    QTest::newRow("Enter") << "enter" << false;
    QTest::newRow("Space") << "space" << false;
    // The ampersand in the button's text makes its first letter the mnemonic. The key code sent is
    // the capital letter's Unicode value, and the small letter goes along as the text.
    QTest::newRow("Alt+Д") << "alt+д" << true;
    QTest::newRow("Escape") << "escape" << false;
    QTest::newRow("Alt+Н") << "alt+н" << false;
    // "Да" chosen on purpose: the focus moved onto it first.
    QTest::newRow("Tab, then Enter") << "tab enter" << true;
    QTest::newRow("Tab, then Space") << "tab space" << true;
    QTest::newRow("Left, then Enter") << "left enter" << true;
    // A child who waves the question away keeps the game.
    QTest::newRow("the question's own close box") << "closebox" << false;
}

void PlayTest::theExitQuestionDecides()
{
    QFETCH(QString, how);
    QFETCH(bool, closes);
    const QString word = Form->Game().CurrentWord();
    TLetterTile *tile = TileAt(*Form, 1);
    // Puts something on the board, so that a refused exit can be shown to have kept it.
    DragCentreTo(*Form, tile, SlotCentre(*Form, 0));
    QString yesText, noText;
    // Collected while the question is up and checked after close() has returned, when the question
    // may no longer exist.
    bool noIsDefault = false, noHasFocus = false, questionIcon = false;
    TQuestionAnswerer answerer([&](TExitQuestion *question) {
        yesText = question->YesButton()->text();
        noText = question->NoButton()->text();
        noIsDefault = question->defaultButton() == question->NoButton();
        questionIcon = question->icon() == QMessageBox::Question;
        // Keys, mnemonics above all, reach only the active window; the offscreen platform may
        // hand activation back to the main window late, as no desktop would.
        if (how != "yes" && how != "no")
            QApplication::setActiveWindow(question);
        // Read before any key is sent, since Tab and Left move the focus.
        noHasFocus = question->focusWidget() == question->NoButton();
        if (how == "yes")
            question->YesButton()->click();
        else if (how == "no")
            question->NoButton()->click();
        else if (how == "enter")
            QTest::keyClick(question, Qt::Key_Return);
        else if (how == "space")
            QTest::keyClick(question->focusWidget(), Qt::Key_Space);
        else if (how.endsWith("enter") || how.endsWith("space")) {
            // The plain "enter" and "space" cases were taken by earlier branches, so what arrives
            // here has a moving key in front, Tab or Left.
            QTest::keyClick(question->focusWidget(),
                            how.startsWith("tab") ? Qt::Key_Tab : Qt::Key_Left);
            // The focus is asked for again because the first key has moved it; the key must go to
            // the button that holds it now.
            QTest::keyClick(question->focusWidget(),
                            how.endsWith("enter") ? Qt::Key_Return : Qt::Key_Space);
        }
        else if (how == "escape")
            QTest::keyClick(question, Qt::Key_Escape);
        else if (how.startsWith("alt+"))
            QTest::sendKeyEvent(QTest::Click, question, Qt::Key(how.back().toUpper().unicode()),
                                QString(how.back()), Qt::AltModifier);
        else
            question->close();
    });
    // Returns only after the question has been answered, so everything the lambda recorded is
    // ready to check.
    Form->close();
    QCOMPARE(answerer.Asked, 1);
    QCOMPARE(answerer.LastTitle, QStringLiteral("Вопрос"));
    QCOMPARE(answerer.LastText, QStringLiteral("Выйти из игры?"));
    QCOMPARE(yesText, QStringLiteral("&Да"));
    QCOMPARE(noText, QStringLiteral("&Нет"));
    QVERIFY(noIsDefault);
    QVERIFY(noHasFocus);
    QVERIFY(questionIcon);
    QCOMPARE(Form->isVisible(), !closes);
    if (!closes) {
        // The game goes on exactly where it was.
        QCOMPARE(Form->Game().CurrentWord(), word);
        QCOMPARE(Form->Game().Answer[0], 1);
        // The same object, not just the same letter: a refused exit must not rebuild the board, as
        // a wrong word does.
        QCOMPARE(TileAt(*Form, 1), tile);
    }
}

void PlayTest::everyCloseRequestAsksAgain()
{
    TQuestionAnswerer answerer([](TExitQuestion *question) { question->NoButton()->click(); });
    // A refusal must not be remembered: the second and third requests have to bring up the
    // question again, not be swallowed or let through.
    for (int i = 0; i < 3; ++i)
        Form->close();
    QCOMPARE(answerer.Asked, 3);
    QVERIFY(Form->isVisible());
}

// Supplies main() with an application object. The include after it is needed because a class with
// Q_OBJECT is defined in a .cpp file, so its generated code has to be compiled here.
QTEST_MAIN(PlayTest)
#include "tst_play.moc"
