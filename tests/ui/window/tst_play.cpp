// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Guards what is the mouse's own: every button drags, the answer row reaches exactly to its
// edges, a drag in every state it can be cut short, what the praise and the try-again show and
// the ten seconds in which input waits, and the question before closing: its keys, and one to
// three close requests in a row during a praise, a try-again, the about window or the question
// itself, each asking exactly once, and requests made with Alt held (Alt+F4) asked once Alt is let
// go. Dragging, dropping and
// a full row judged, as every input does them, are in the board's play table (tst_boardplay).
// Does not look at painting.
#include "chars.h"
#include "closerequests.h"
#include "feedbackwatcher.h"
#include "graphicscolor.h"
#include "laidoutsize.h"
#include "modalanswerer.h"
#include "programlook.h"
#include "pupilinput.h"
#include "windowmanager.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <qpa/qwindowsysteminterface.h>

#include <functional>

namespace {
QWindow *Window(TForm1 &form)
{
    return form.windowHandle();
}

void DragCentreTo(TForm1 &form, TLetterTile *tile, QPoint centre)
{
    Mouse().DragCentreTo(form, tile, centre);
}

// Drags the letters of the word on screen into every slot but the last, in order; returns the
// home-cell numbers of the word's letters.
QVector<int> FillAllButTheLastSlot(TForm1 &form)
{
    const QVector<int> right = RightTiles(form);
    for (int slot = 0; slot + 1 < right.size(); ++slot)
        DragCentreTo(form, TileAt(form, right[slot]), SlotCentre(form, slot));
    return right;
}

// A press that the platform queues, as it holds a pupil's press while input waits.
void QueuePress(TForm1 &form, QPoint at)
{
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        Window(form), at, Window(form)->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
        QEvent::MouseButtonPress);
}

// A close request as the desktop makes it (the window's close box, Alt+F4, WM_DELETE_WINDOW):
// the platform's request, which Qt drops while a modal window is up, and there the call that the
// program's own reader of X11's requests makes instead (seen end to end in e2e_close).
void RequestClose(TForm1 &form)
{
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
        Window(form));
    if (QApplication::activeModalWidget())
        form.CloseRequests().RequestedWhileBlocked();
}

// A drag under way when something cuts it short: tile 0 lies in slot 1 beforehand, and tile 8
// (cell 1, 2) is the one in the pupil's hand.
struct TDragInHand
{
    TForm1 &Form;
    TModalAnswerer &Answerer;
    TLetterTile *Held;
    QPoint Grip; // where the left button went down on it
    QPoint
        OverRow; // where it is held: over the filled slot 1, where an unrecorded letter does harm

    void PressAndLift() const
    {
        QTest::mousePress(Window(Form), Qt::LeftButton, {}, Grip);
        QTest::mouseMove(Window(Form), OverRow);
        QVERIFY(Form.DraggedTile() == Held);
    }
};
using TInterruption = std::function<void(const TDragInHand &)>;

// The release went to a window of another program: a drag is recorded, no button is down.
void LoseTheRelease(const TDragInHand &drag)
{
    drag.PressAndLift();
    QWindow foreign;
    foreign.setGeometry(1100, 0, 50, 50);
    foreign.show();
    QVERIFY(QTest::qWaitForWindowExposed(&foreign));
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        &foreign, QPoint(5, 5), foreign.mapToGlobal(QPoint(5, 5)), Qt::NoButton, Qt::LeftButton,
        QEvent::MouseButtonRelease);
    QVERIFY(drag.Form.DraggedTile() == drag.Held);
    QCOMPARE(QGuiApplication::mouseButtons(), Qt::NoButton);
}

// The window hidden by the program's own means, then shown again after the platform has told it.
void HideAndComeBack(const TDragInHand &drag, void (QWidget::*hide)())
{
    drag.PressAndLift();
    (drag.Form.*hide)();
    QCoreApplication::processEvents();
    drag.Form.showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(&drag.Form));
    QCoreApplication::processEvents();
}

// A modal window opened while the letter is held, by a call or by F1.
void OpenAModal(const TDragInHand &drag, bool byF1)
{
    QDialog about(&drag.Form);
    drag.Form.SetAboutForm(&about);
    drag.PressAndLift();
    if (byF1)
        QTest::keyClick(&drag.Form, Qt::Key_F1);
    else
        about.exec();
    QTRY_COMPARE(about.result(), int(QDialog::Accepted));
    QCOMPARE(drag.Answerer.Asked, 1);
    drag.Form.SetAboutForm(nullptr);
}

// Input that the platform queues while a feedback is up, as a pupil's hand makes it.
void QueueMouse(TForm1 &form, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    const QPoint onWindow = form.Zoom().ToWindow(at);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        Window(form), onWindow, Window(form)->mapToGlobal(onWindow), buttons, Qt::LeftButton,
        type);
}

// A whole word dragged into the row while the platform holds the input back.
void QueueTheWordDragged(TForm1 &form)
{
    const QVector<int> right = RightTiles(form);
    for (int slot = 0; slot < right.size(); ++slot) {
        TLetterTile *tile = TileAt(form, right[slot]);
        const QPoint from = tile->BoardPos() + QPoint(tile->BoardSize().width() / 2,
                                                      tile->BoardSize().height() / 2);
        QueueMouse(form, QEvent::MouseButtonPress, from, Qt::LeftButton);
        QueueMouse(form, QEvent::MouseMove, (from + SlotCentre(form, slot)) / 2, Qt::LeftButton);
        QueueMouse(form, QEvent::MouseMove, SlotCentre(form, slot), Qt::LeftButton);
        QueueMouse(form, QEvent::MouseButtonRelease, SlotCentre(form, slot), Qt::NoButton);
    }
}

void QueueADoubleClick(TForm1 &form)
{
    TLetterTile *tile = TileAt(form, RightTiles(form)[1]);
    const QPoint at = tile->BoardPos() + QPoint(5, 5);
    for (int click = 0; click < 2; ++click) {
        QueueMouse(form, QEvent::MouseButtonPress, at, Qt::LeftButton);
        QueueMouse(form, QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
}
} // namespace

Q_DECLARE_METATYPE(TInterruption)

class PlayTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseProgramFont(); }
    void init() { OpenWindow(Form); }
    void cleanup() { Form.reset(); }

    void anyButtonDragsAndDropsATileButLiftsNoPlacedOne_data();
    void anyButtonDragsAndDropsATileButLiftsNoPlacedOne();
    void theRowReachesExactlyToItsEdges_data();
    void theRowReachesExactlyToItsEdges();
    void movesAndReleasesWithoutADragDoNothing();
    void aSecondPressGoesOnWithTheSameDrag();
    void anInterruptedDragLeavesABoardThatPlaysOn_data();
    void anInterruptedDragLeavesABoardThatPlaysOn();
    void aTileDraggedThroughAResizeGoesBackToItsNewHome();
    void theFeedbackShowsItsTextColourAndPictureAboveTheBoard_data();
    void theFeedbackShowsItsTextColourAndPictureAboveTheBoard();
    void theLastLevelPraisesTwiceAndStartsANewGame();
    void aClickDuringFeedbackIsHandledAfterIt();
    void closeRequestsAskOnceWhateverIsUp_data();
    void closeRequestsAskOnceWhateverIsUp();
    void theExitQuestionDecides_data();
    void theExitQuestionDecides();
    void everyCloseRequestAsksAgain();
    void aRequestMadeWithAKeyHeldIsAskedOnceTheKeyIsLetGo_data();
    void aRequestMadeWithAKeyHeldIsAskedOnceTheKeyIsLetGo();
    void aFeedbackEndsOnTimeAndTheQuestionAfterItAnswersItsKeys_data();
    void aFeedbackEndsOnTimeAndTheQuestionAfterItAnswersItsKeys();
    void noLetterIsTakenUnderAModalWindow_data();
    void noLetterIsTakenUnderAModalWindow();

private:
    std::unique_ptr<TForm1> Form;
};

void PlayTest::anyButtonDragsAndDropsATileButLiftsNoPlacedOne_data()
{
    // The left button plays as every other input does, in the board's play table.
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void PlayTest::anyButtonDragsAndDropsATileButLiftsNoPlacedOne()
{
    QFETCH(Qt::MouseButton, button);
    const TMouse mouse(button);
    TLetterTile *tile = TileAt(*Form, 7);
    const QPoint home = tile->BoardPos();
    mouse.Press(*Form, home + QPoint(5, 5));
    QVERIFY(Form->Game().MPressed());
    mouse.Move(*Form, home + QPoint(45, 25));
    QCOMPARE(tile->BoardPos(), home + QPoint(40, 20));
    mouse.Release(*Form, home + QPoint(45, 25));
    QVERIFY(!Form->Game().MPressed());
    QCOMPARE(tile->BoardPos(), home);

    mouse.Place(*Form, tile, 3);
    QCOMPARE(Form->Game().Answer[3], 7);
    const QPoint placed = Form->Geometry().SnapPos(3, tile->BoardSize().width());
    QCOMPARE(tile->BoardPos(), placed);
    // Pressed and carried away, it does not move even while the button is held.
    mouse.TryToMove(*Form, tile, 1, [&] {
        QCOMPARE(tile->BoardPos(), placed);
        QVERIFY(!Form->DraggedTile());
    });
    QCOMPARE(tile->BoardPos(), placed);
    QCOMPARE(Form->Game().Answer, (QVector<int>{-1, -1, -1, 7, -1}));
}

void PlayTest::theRowReachesExactlyToItsEdges_data()
{
    // Five letters at 999: the row spans x 339..658 and y 70..134; a letter is dropped where its
    // centre is.
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<int>("slot"); // -1: home again
    QTest::newRow("on the left edge, at the top") << QPoint(339, 70) << 0;
    QTest::newRow("on slot 1's right edge, at the bottom") << QPoint(339 + 64 + 63, 134) << 1;
    QTest::newRow("on the right edge") << QPoint(658, 100) << 4;
    QTest::newRow("one below the row") << QPoint(400, 135) << -1;
    QTest::newRow("one above the row") << QPoint(400, 69) << -1;
    QTest::newRow("one left of the row") << QPoint(338, 100) << -1;
    QTest::newRow("one right of the row") << QPoint(659, 100) << -1;
}

void PlayTest::theRowReachesExactlyToItsEdges()
{
    QFETCH(QPoint, centre);
    QFETCH(int, slot);
    TLetterTile *tile = TileAt(*Form, 9);
    const QPoint home = tile->BoardPos();
    DragCentreTo(*Form, tile, centre);
    QVector<int> answer(5, -1);
    if (slot >= 0)
        answer[slot] = 9;
    QCOMPARE(Form->Game().Answer, answer);
    QCOMPARE(tile->BoardPos(),
             slot >= 0 ? QPoint(339 + 64 * slot + (64 - tile->BoardSize().width()) / 2, 70) : home);
}

void PlayTest::movesAndReleasesWithoutADragDoNothing()
{
    QList<QPoint> before;
    for (TLetterTile *tile : BoardTiles(*Form))
        before << tile->BoardPos();
    for (int num : {0, 8, 17})
        QTest::mouseMove(Window(*Form), TileAt(*Form, num)->BoardRect().center());
    QTest::mouseRelease(Window(*Form), Qt::LeftButton, {}, TileAt(*Form, 8)->BoardRect().center());
    QList<QPoint> after;
    for (TLetterTile *tile : BoardTiles(*Form))
        after << tile->BoardPos();
    QCOMPARE(after, before);
    QVERIFY(!Form->Game().MPressed());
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
    QCOMPARE(tile->BoardPos(), home + QPoint(150, 250));
    // Let go away from the row: home, not where the second press found it.
    QTest::mouseRelease(Window(*Form), Qt::RightButton, {}, start + QPoint(150, 250));
    QCOMPARE(tile->BoardPos(), home);
    // The left button still held moves nothing any more; its release changes nothing.
    QTest::mouseMove(Window(*Form), start + QPoint(10, 10));
    QTest::mouseRelease(Window(*Form), Qt::LeftButton, {}, start + QPoint(10, 10));
    QCOMPARE(tile->BoardPos(), home);
}

void PlayTest::anInterruptedDragLeavesABoardThatPlaysOn_data()
{
    QTest::addColumn<TInterruption>("interrupt");
    QTest::newRow("close request answered Нет") << TInterruption([](const TDragInHand &drag) {
        drag.PressAndLift();
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
            Window(drag.Form));
        QCOMPARE(drag.Answerer.Asked, 1);
    });
    // The platform reports the change later; the pupil comes back after it.
    QTest::newRow("minimised and restored") << TInterruption(
        [](const TDragInHand &drag) { HideAndComeBack(drag, &QWidget::showMinimized); });
    QTest::newRow("hidden and shown")
        << TInterruption([](const TDragInHand &drag) { HideAndComeBack(drag, &QWidget::hide); });
    QTest::newRow("about window opened")
        << TInterruption([](const TDragInHand &drag) { OpenAModal(drag, false); });
    QTest::newRow("about window opened by F1")
        << TInterruption([](const TDragInHand &drag) { OpenAModal(drag, true); });
    QTest::newRow("press queued in a feedback, close request behind it")
        << TInterruption([](const TDragInHand &drag) {
               // A fresh layout with an empty row, whose word the pupil then completes.
               TForm1 &form = drag.Form;
               ZebraLevel(form);
               const QVector<int> word = FillAllButTheLastSlot(form);
               // Cell (2, 0) is never in the answer row when the next level starts.
               const QPoint cellMiddle(10 + 163 / 2, 170 + 250);
               TFeedbackWatcher watcher(form);
               watcher.OnFirstSight = [&] {
                   QueuePress(form, cellMiddle);
                   QWindowSystemInterface::handleCloseEvent<
                       QWindowSystemInterface::AsynchronousDelivery>(Window(form));
               };
               DragCentreTo(form, TileAt(form, word.last()), SlotCentre(form, word.size() - 1));
               QTRY_COMPARE(drag.Answerer.Asked, 1);
               QCOMPARE(form.Game().LevelNum, 2);
           });
    QTest::newRow("second button, first let go outside the window")
        << TInterruption([](const TDragInHand &drag) {
               drag.PressAndLift();
               QWindow *window = Window(drag.Form);
               QTest::mouseMove(window, QPoint(-60, 300));
               QTest::mousePress(window, Qt::RightButton, {}, QPoint(-60, 300));
               QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(-60, 300));
               QTest::mouseRelease(window, Qt::RightButton, {}, QPoint(-60, 300));
           });
    QTest::newRow("pointer taken by another window") << TInterruption([](const TDragInHand &drag) {
        drag.PressAndLift();
        QWidget other;
        other.resize(100, 100);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        other.grabMouse();
        QTest::mouseRelease(Window(drag.Form), Qt::LeftButton, {}, drag.OverRow);
        other.releaseMouse();
    });
    // The platform lost the release: the next press is a first button down again.
    QTest::newRow("release never sent, a press elsewhere")
        << TInterruption([](const TDragInHand &drag) {
               drag.PressAndLift();
               QTest::mousePress(Window(drag.Form), Qt::LeftButton, {}, QPoint(500, 600));
               QTest::mouseRelease(Window(drag.Form), Qt::LeftButton, {}, QPoint(500, 600));
           });
    QTest::newRow("another desktop chosen and back") << TInterruption([](const TDragInHand &drag) {
        drag.PressAndLift();
        MapByWindowManager(Window(drag.Form), false);
        QVERIFY(!Window(drag.Form)->isExposed());
        QVERIFY(!drag.Form.DraggedTile());
        MapByWindowManager(Window(drag.Form), true);
        // The button comes up where the window was not.
        QTest::mouseRelease(Window(drag.Form), Qt::LeftButton, {}, drag.OverRow);
    });
    // A tablet takes a finger's touch back for a gesture of its own: no release comes.
    QTest::newRow("finger's touch cancelled by the system")
        << TInterruption([](const TDragInHand &drag) {
               static QPointingDevice *const finger = QTest::createTouchDevice();
               QWindow *window = Window(drag.Form);
               QTest::touchEvent(window, finger).press(0, drag.Grip);
               // Over the free slot 2, where a release would place it.
               QTest::touchEvent(window, finger).move(0, drag.OverRow + QPoint(128, 0));
               QVERIFY(drag.Form.DraggedTile() == drag.Held);
               QWindowSystemInterface::handleTouchCancelEvent<
                   QWindowSystemInterface::SynchronousDelivery>(window, finger);
               QVERIFY(!drag.Form.DraggedTile());
               QVERIFY(!drag.Form.Game().AnswerHas(drag.Held->Tag));
               // The next finger plays.
               const QPoint at = drag.Held->BoardRect().center();
               QTest::touchEvent(window, finger).press(1, at);
               QVERIFY(drag.Form.DraggedTile() == drag.Held);
               QTest::touchEvent(window, finger).release(1, at);
               QVERIFY(!drag.Form.DraggedTile());
           });
    QTest::newRow("release never seen, then a key") << TInterruption([](const TDragInHand &drag) {
        LoseTheRelease(drag);
        PressKey(drag.Form, Qt::Key_Right);
    });
    QTest::newRow("release never seen, then an assistive press")
        << TInterruption([](const TDragInHand &drag) {
               LoseTheRelease(drag);
               // The letter pressed by assistive technology goes into the first free slot.
               PressByAssistiveTechnology(TileAt(drag.Form, 4));
               QTRY_COMPARE(drag.Form.Game().Answer.indexOf(4), 0);
           });
}

void PlayTest::anInterruptedDragLeavesABoardThatPlaysOn()
{
    QFETCH(TInterruption, interrupt);
    DragCentreTo(*Form, TileAt(*Form, 0), SlotCentre(*Form, 1));
    TLetterTile *held = TileAt(*Form, 8);
    TModalAnswerer answerer;
    const TDragInHand drag{
        *Form, answerer, held, held->BoardPos() + QPoint(5, 5),
        SlotCentre(*Form, 1) -
            QPoint(held->BoardSize().width() / 2, held->BoardSize().height() / 2) + QPoint(5, 5)};
    interrupt(drag);
    if (QTest::currentTestFailed())
        return;
    FlushDeletes();

    // Every letter rests at home or in the slot that records it, inside the window.
    QVERIFY(!Form->DraggedTile());
    const TBoardGeometry g = Form->Geometry();
    for (TLetterTile *tile : BoardTiles(*Form)) {
        const int slot = Form->Game().Answer.indexOf(tile->Tag);
        const TCoords cell = NumToCoords(tile->Tag);
        QCOMPARE(tile->BoardPos(), slot >= 0 ? g.SnapPos(slot, tile->BoardSize().width())
                                             : g.HomePos(cell.r, cell.c, tile->BoardSize()));
        QVERIFY(Form->rect().contains(tile->BoardRect()));
    }
    // The next press on any home letter lifts it.
    for (TLetterTile *tile : BoardTiles(*Form)) {
        if (Form->Game().AnswerHas(tile->Tag))
            continue;
        const QPoint at = tile->BoardRect().center();
        QTest::mousePress(Window(*Form), Qt::LeftButton, {}, at);
        QVERIFY2(Form->DraggedTile() == tile, qPrintable(tile->Letter()));
        QTest::mouseRelease(Window(*Form), Qt::LeftButton, {}, at);
    }
}

void PlayTest::aTileDraggedThroughAResizeGoesBackToItsNewHome()
{
    TLetterTile *tile = TileAt(*Form, 8); // cell (1, 2)
    const QPoint start = tile->BoardPos() + QPoint(5, 5);
    QTest::mousePress(Window(*Form), Qt::LeftButton, {}, start);
    QTest::mouseMove(Window(*Form), start + QPoint(-200, -60));
    Form->resize(600, LaidOutHeight);
    const QPoint newHome(10 + 96 * 2 + (96 - tile->BoardSize().width()) / 2,
                         270 + (100 - tile->BoardSize().height()) / 2);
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

void PlayTest::theFeedbackShowsItsTextColourAndPictureAboveTheBoard_data()
{
    // Whether a row brings praise or a try-again, and the level that follows, is in the board's
    // play table; here is what the pupil sees meanwhile.
    QTest::addColumn<bool>("rightWord");
    QTest::addColumn<QStringList>("texts"); // any one of them
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("picture");
    QTest::newRow("praise") << true << QStringList(HappyPhrases.begin(), HappyPhrases.end())
                            << QColor(0x00, 0x99, 0x00) << "HappyImage";
    QTest::newRow("try-again") << false
                               << QStringList{QStringLiteral("Неправильно, попробуй еще раз")}
                               << QColor(0xFF, 0x00, 0x00) << "SadImage";
}

void PlayTest::theFeedbackShowsItsTextColourAndPictureAboveTheBoard()
{
    QFETCH(bool, rightWord);
    QFETCH(QStringList, texts);
    QFETCH(QColor, colour);
    QFETCH(QString, picture);
    QVector<int> tiles = RightTiles(*Form);
    if (!rightWord)
        std::swap(tiles[0], tiles[4]);
    TFeedbackWatcher watcher(*Form);
    for (int slot = 0; slot < tiles.size(); ++slot)
        DragCentreTo(*Form, TileAt(*Form, tiles[slot]), SlotCentre(*Form, slot));
    QCOMPARE(watcher.Seen.texts.size(), 1);
    QVERIFY2(texts.contains(watcher.Seen.texts[0]), qPrintable(watcher.Seen.texts[0]));
    QCOMPARE(watcher.Seen.color, colour);
    QCOMPARE(watcher.Seen.picture, picture);
    QVERIFY(watcher.Seen.pictureAboveTiles);
    // Gone once the next board is on screen.
    QVERIFY(!Form->findChild<QWidget *>("MessagePanel")->isVisible());
    QVERIFY(!Form->findChild<QWidget *>(picture)->isVisible());
    QCOMPARE(Form->findChild<QPlainTextEdit *>("Memo1")->toPlainText(), QString());
}

void PlayTest::theLastLevelPraisesTwiceAndStartsANewGame()
{
    Form->Game().StartLevel(9);
    const QString lastWord = Form->Game().CurrentWord();
    const QVector<int> right = RightTiles(*Form);
    TFeedbackWatcher watcher(*Form);
    for (int slot = 0; slot < right.size(); ++slot)
        DragCentreTo(*Form, TileAt(*Form, right[slot]), SlotCentre(*Form, slot));
    QCOMPARE(watcher.Seen.texts.size(), 2);
    QCOMPARE(watcher.Seen.texts[1], QStringLiteral("Ты прошел всю игру!"));
    QCOMPARE(watcher.Seen.picture, QStringLiteral("HappyImage"));
    QCOMPARE(Form->Game().LevelNum, 1);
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
    QVERIFY(watcher.Seen.panelShown);
    QVERIFY(!watcher.Seen.dragStartedMeanwhile);
    // Afterwards the press reaches the tile of the new level lying there, and drags it.
    QTRY_VERIFY(Form->Game().MPressed());
    QCOMPARE(Form->Game().LevelNum, 2);
    TLetterTile *pressed = TileAt(*Form, 12);
    const QPoint home = pressed->BoardPos();
    const QPoint moved = cellMiddle + QPoint(30, 0);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        Window(*Form), moved, Window(*Form)->mapToGlobal(moved), Qt::LeftButton, Qt::NoButton,
        QEvent::MouseMove);
    QCOMPARE(pressed->BoardPos(), home + QPoint(30, 0));
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        Window(*Form), moved, Window(*Form)->mapToGlobal(moved), Qt::NoButton, Qt::LeftButton,
        QEvent::MouseButtonRelease);
    QCOMPARE(pressed->BoardPos(), home);
}

void PlayTest::closeRequestsAskOnceWhateverIsUp_data()
{
    QTest::addColumn<QString>("state"); // what is up when the requests come
    QTest::addColumn<int>("requests");  // made one after the other
    // "the question's answer": requests that come as the question is answered, after it has
    // gone from the screen and before its answer is taken, where Qt itself takes a request as
    // leave to close.
    for (const QString state :
         {"praise", "try-again", "about window", "the question", "the question's answer"})
        for (int requests = 1; requests <= 3; ++requests)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2 in a row").arg(state).arg(requests)))
                << state << requests;
}

void PlayTest::closeRequestsAskOnceWhateverIsUp()
{
    QFETCH(QString, state);
    QFETCH(int, requests);
    auto requestClose = [&] {
        for (int i = 0; i < requests; ++i)
            RequestClose(*Form);
    };
    QDialog about(Form.get());
    Form->SetAboutForm(&about);
    int questions = 0;
    bool askedDuringFeedback = false;
    TModalAnswerer answerer([&](QWidget *modal) {
        if (auto *question = qobject_cast<TExitQuestion *>(modal)) {
            ++questions;
            askedDuringFeedback |= Form->findChild<QWidget *>("MessagePanel")->isVisible();
            if (state == "the question" && questions == 1)
                requestClose();
            question->NoButton()->click();
            if (state == "the question's answer" && questions == 1)
                requestClose();
        } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
            requestClose();
            dialog->accept();
        }
    });

    const QString word = Form->Game().CurrentWord();
    if (state == "praise" || state == "try-again") {
        QVector<int> tiles = RightTiles(*Form);
        if (state == "try-again")
            std::swap(tiles[0], tiles[4]);
        TFeedbackWatcher watcher(*Form);
        watcher.OnFirstSight = requestClose;
        for (int slot = 0; slot < tiles.size(); ++slot)
            DragCentreTo(*Form, TileAt(*Form, tiles[slot]), SlotCentre(*Form, slot));
        QVERIFY(watcher.Seen.panelShown);
        QCOMPARE(Form->Game().LevelNum, state == "praise" ? 2 : 1);
    } else if (state == "about window") {
        PressKey(*Form, Qt::Key_F1);
        QTRY_COMPARE(about.result(), int(QDialog::Accepted));
    } else {
        DragCentreTo(*Form, TileAt(*Form, RightTiles(*Form)[0]), SlotCentre(*Form, 0));
        RequestClose(*Form);
    }
    QTRY_COMPARE(questions, 1);
    // None later either.
    QTest::qWait(100);
    QCOMPARE(questions, 1);
    QVERIFY(!askedDuringFeedback);
    QVERIFY(Form->isVisible());
    QVERIFY(Form->windowHandle()->isExposed());
    if (state.startsWith("about") || state.startsWith("the question")) {
        QCOMPARE(Form->Game().CurrentWord(), word);
        QCOMPARE(Form->Game().Answer.count(-1), state.startsWith("the question") ? 4 : 5);
    }
    // The game plays on.
    const QVector<int> right = RightTiles(*Form);
    const int slot = Form->Game().Answer.indexOf(-1);
    DragCentreTo(*Form, TileAt(*Form, right[slot]), SlotCentre(*Form, slot));
    QCOMPARE(Form->Game().Answer[slot], right[slot]);
    Form->SetAboutForm(nullptr);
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
    QTest::newRow("Alt+Д") << "alt+д" << true;
    QTest::newRow("Escape") << "escape" << false;
    QTest::newRow("Alt+Н") << "alt+н" << false;
    // "Да" chosen on purpose: the focus moved onto it first.
    QTest::newRow("Tab, then Enter") << "tab enter" << true;
    QTest::newRow("Tab, then Space") << "tab space" << true;
    // Arrows are play keys: they keep «Нет».
    QTest::newRow("Left, then Enter") << "left enter" << false;
    QTest::newRow("Right, then Space") << "right space" << false;
    QTest::newRow("Up, then Enter") << "up enter" << false;
    QTest::newRow("Down, then Space") << "down space" << false;
    // A child who waves the question away keeps the game.
    QTest::newRow("the question's own close box") << "closebox" << false;
}

void PlayTest::theExitQuestionDecides()
{
    QFETCH(QString, how);
    QFETCH(bool, closes);
    const QString word = Form->Game().CurrentWord();
    TLetterTile *tile = TileAt(*Form, 1);
    DragCentreTo(*Form, tile, SlotCentre(*Form, 0));
    QString yesText, noText;
    bool noIsDefault = false, noHasFocus = false, questionIcon = false;
    TModalAnswerer answerer(ToTheQuestion([&](TExitQuestion *question) {
        yesText = question->YesButton()->text();
        noText = question->NoButton()->text();
        noIsDefault = question->defaultButton() == question->NoButton();
        questionIcon = question->icon() == QMessageBox::Question;
        // Keys, mnemonics above all, reach only the active window; the offscreen platform may
        // hand activation back to the main window late, as no desktop would.
        if (how != "yes" && how != "no")
            QApplication::setActiveWindow(question);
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
            const QHash<QString, Qt::Key> moves{{"tab", Qt::Key_Tab},
                                                {"left", Qt::Key_Left},
                                                {"right", Qt::Key_Right},
                                                {"up", Qt::Key_Up},
                                                {"down", Qt::Key_Down}};
            QTest::keyClick(question->focusWidget(), moves.value(how.section(' ', 0, 0)));
            QTest::keyClick(question->focusWidget(),
                            how.endsWith("enter") ? Qt::Key_Return : Qt::Key_Space);
        } else if (how == "escape")
            QTest::keyClick(question, Qt::Key_Escape);
        else if (how.startsWith("alt+"))
            QTest::sendKeyEvent(QTest::Click, question, Qt::Key(how.back().toUpper().unicode()),
                                QString(how.back()), Qt::AltModifier);
        else
            question->close();
    }));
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
        QCOMPARE(TileAt(*Form, 1), tile);
    }
}

void PlayTest::everyCloseRequestAsksAgain()
{
    TModalAnswerer answerer;
    for (int i = 0; i < 3; ++i)
        Form->close();
    QCOMPARE(answerer.Asked, 3);
    QVERIFY(Form->isVisible());
}

void PlayTest::aRequestMadeWithAKeyHeldIsAskedOnceTheKeyIsLetGo_data()
{
    QTest::addColumn<Qt::Key>("key"); // held as the requests come; Qt::Key_unknown for none
    QTest::addColumn<Qt::KeyboardModifier>("modifier");
    QTest::addColumn<int>("requests");
    QTest::addColumn<bool>("waits"); // for the key to be let go
    QTest::newRow("Alt+F4") << Qt::Key_Alt << Qt::AltModifier << 1 << true;
    QTest::newRow("Alt+F4 twice before Alt is let go") << Qt::Key_Alt << Qt::AltModifier << 2
                                                       << true;
    // A pupil who holds Ctrl or Shift as they click the close box.
    QTest::newRow("Ctrl held") << Qt::Key_Control << Qt::ControlModifier << 1 << false;
    QTest::newRow("no key: the close box") << Qt::Key_unknown << Qt::NoModifier << 1 << false;
}

void PlayTest::aRequestMadeWithAKeyHeldIsAskedOnceTheKeyIsLetGo()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifier, modifier);
    QFETCH(int, requests);
    QFETCH(bool, waits);
    TModalAnswerer answerer;
    // Pressed on the window handle, as the desktop's keys come: the application's modifiers
    // follow them, as they follow the desktop's own.
    if (key != Qt::Key_unknown)
        QTest::keyPress(Window(*Form), key, modifier);
    for (int i = 0; i < requests; ++i)
        RequestClose(*Form);
    if (waits) {
        // Held longer than the request waits at a time: still no question.
        QTest::qWait(600);
        QCOMPARE(answerer.Asked, 0);
    } else {
        QTRY_COMPARE(answerer.Asked, 1);
    }
    if (key != Qt::Key_unknown)
        QTest::keyRelease(Window(*Form), key, Qt::NoModifier);
    QTRY_COMPARE(answerer.Asked, 1);
    QTest::qWait(400);
    QCOMPARE(answerer.Asked, 1);
    QVERIFY(Form->isVisible());
}

void PlayTest::aFeedbackEndsOnTimeAndTheQuestionAfterItAnswersItsKeys_data()
{
    // What comes while a try-again or a praise is up, in its order: "close" is Alt+F4, "resize"
    // the window made smaller and given its size back, "word" the level's word dragged into the
    // row, "double" a double click on a letter.
    QTest::addColumn<bool>("right");
    QTest::addColumn<QStringList>("during");
    // Two that no pupil can make, for what the window must withstand however it came: "past" is
    // a close request that reaches the window past the feedback's hold on input, "modal" a modal
    // window up over the feedback, closed with Escape.
    const QStringList orders[] = {{"close", "resize"},
                                  {"resize", "close", "resize"},
                                  {"word", "close", "resize"},
                                  {"close", "word", "resize"},
                                  {"double", "close", "double"},
                                  {"close", "double", "word", "resize"},
                                  {"past", "resize"},
                                  {"close", "past", "word"},
                                  {"modal", "close", "resize"}};
    for (bool right : {false, true})
        for (const QStringList &order : orders)
            QTest::newRow(qPrintable(QStringLiteral("%1: %2")
                                         .arg(right ? "praise" : "try-again", order.join(", "))))
                << right << order;
}

void PlayTest::aFeedbackEndsOnTimeAndTheQuestionAfterItAnswersItsKeys()
{
    QFETCH(bool, right);
    QFETCH(QStringList, during);
    const QSize laidOut = Form->size();
    auto *panel = Form->findChild<QWidget *>("MessagePanel");
    // Each question is answered with Escape, the key a pupil waves it away with; one that still
    // stands a second later did not hear it, and is then closed so that the test ends.
    int questions = 0, deaf = 0, duringFeedback = 0;
    QMessageBox overFeedback(QMessageBox::NoIcon, QString(), QStringLiteral("над похвалой"),
                             QMessageBox::Ok, Form.get());
    TModalAnswerer answerer([&](QWidget *modal) {
        auto *question = qobject_cast<TExitQuestion *>(modal);
        if (modal == &overFeedback)
            return;
        if (!question) {
            static_cast<QDialog *>(modal)->accept();
            return;
        }
        ++questions;
        duringFeedback += panel->isVisible();
        QApplication::setActiveWindow(question);
        QTest::keyClick(question, Qt::Key_Escape);
        QTimer::singleShot(1000, question, [&, question] {
            if (question->isVisible()) {
                ++deaf;
                question->NoButton()->click();
            }
        });
    });

    QVector<int> tiles = RightTiles(*Form);
    if (!right)
        std::swap(tiles[0], tiles[4]);
    QElapsedTimer shown;
    qint64 longest = 0;
    TFeedbackWatcher watcher(*Form);
    watcher.OnFirstSight = [&] {
        shown.start();
        for (const QString &what : during) {
            if (what == "close")
                RequestClose(*Form);
            else if (what == "resize") {
                Form->resize(laidOut * 3 / 4);
                QCoreApplication::processEvents();
                Form->resize(laidOut);
            } else if (what == "word") {
                QueueTheWordDragged(*Form);
            } else if (what == "double") {
                QueueADoubleClick(*Form);
            } else if (what == "past") {
                QCloseEvent close;
                static_cast<QObject *>(Form.get())->event(&close);
            } else {
                QTimer::singleShot(50, &overFeedback, [&] {
                    QApplication::setActiveWindow(&overFeedback);
                    QTest::keyClick(&overFeedback, Qt::Key_Escape);
                });
                QTimer::singleShot(1000, &overFeedback, [&] {
                    if (overFeedback.isVisible()) {
                        ++deaf;
                        overFeedback.reject();
                    }
                });
                overFeedback.exec();
            }
        }
    };
    QTimer measure;
    connect(&measure, &QTimer::timeout, this, [&] {
        if (shown.isValid() && panel->isVisible())
            longest = std::max(longest, shown.elapsed());
    });
    measure.start(5);
    for (int slot = 0; slot < tiles.size(); ++slot)
        DragCentreTo(*Form, TileAt(*Form, tiles[slot]), SlotCentre(*Form, slot));
    QTRY_COMPARE(questions, 1);
    QTRY_VERIFY(!panel->isVisible());
    // A burst of close requests once the board is back, all queued before the first is asked:
    // one question more.
    for (int i = 0; i < 4; ++i)
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            Window(*Form));
    QTRY_COMPARE(questions, 2);
    QTest::qWait(200);
    QTRY_VERIFY(!QApplication::activeModalWidget());

    QCOMPARE(duringFeedback, 0);
    QCOMPARE(deaf, 0);
    QCOMPARE(questions, 2);
    // Every feedback that came ended on time, the replayed word's own included.
    QVERIFY2(longest < TestFeedback.count() * 2 + 500, qPrintable(QString::number(longest)));
    QVERIFY(Form->isVisible());
    QCOMPARE(Form->size(), laidOut);
    // The game plays on.
    const QVector<int> now = RightTiles(*Form);
    const int slot = Form->Game().Answer.indexOf(-1);
    QVERIFY(slot >= 0);
    DragCentreTo(*Form, TileAt(*Form, now[slot]), SlotCentre(*Form, slot));
    QCOMPARE(Form->Game().Answer[slot], now[slot]);
}

void PlayTest::noLetterIsTakenUnderAModalWindow_data()
{
    // What reaches a letter although a modal window is up: a double click that waited out a
    // feedback and is handed on (Qt lets it through to a blocked window), and a press from
    // assistive technology.
    QTest::addColumn<QString>("how");
    QTest::newRow("a double click handed on") << "double click";
    QTest::newRow("a press from assistive technology") << "assistive press";
}

void PlayTest::noLetterIsTakenUnderAModalWindow()
{
    QFETCH(QString, how);
    const QVector<int> right = RightTiles(*Form);
    TLetterTile *tile = TileAt(*Form, right[0]);
    const QPoint home = tile->BoardPos();
    bool taken = false;
    QDialog modal(Form.get());
    QTimer::singleShot(0, &modal, [&] {
        if (how == "double click") {
            const QPoint at = Form->Zoom().ToWindow(home + QPoint(5, 5));
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                      QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
                const Qt::MouseButtons down =
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
                QCoreApplication::postEvent(
                    Window(*Form), new QMouseEvent(type, at, at, Window(*Form)->mapToGlobal(at),
                                                   Qt::LeftButton, down, Qt::NoModifier));
            }
            QCoreApplication::processEvents();
        } else {
            PressByAssistiveTechnology(tile);
        }
        taken = Form->Game().MPressed() || Form->Game().Answer[0] != -1;
        modal.accept();
    });
    modal.exec();
    QVERIFY(!taken);
    QCOMPARE(tile->BoardPos(), home);
    QCOMPARE(Form->Game().Answer.count(-1), right.size());
    // Once it is gone the letters play as before.
    DragCentreTo(*Form, tile, SlotCentre(*Form, 0));
    QCOMPARE(Form->Game().Answer[0], right[0]);
}

QTEST_MAIN(PlayTest)
#include "tst_play.moc"
