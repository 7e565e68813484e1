// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards what is the keyboard's own: the cursor over the grid and its edges, Space, Return and
// Enter dropping the framed letter, the cursor on each new board, F1, and a board that a pointer
// alone leaves exactly as it looked before the keyboard could play. Keys solving a level, as
// every input does, are in the board's play table (tst_boardplay).
// Does not look at what assistive technology is told; keys during a feedback are dropped, which
// the accessibility test checks together with assistive presses.
#include "feedbackwatcher.h"
#include "imagecompare.h"
#include "modalanswerer.h"
#include "programlook.h"
#include "pupilinput.h"
#include "scriptedlevel.h"
#include "uabout.h"
#include "zoomfixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QtTest/QTest>
#include <qpa/qwindowsysteminterface.h>

namespace {
QImage Board(TForm1 &form)
{
    return form.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How many pixels of two boards differ.
int DifferingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}
// A press of the mouse or a finger, and its release.
using TTouch = std::function<void(QWindow *, QPoint)>;
} // namespace

Q_DECLARE_METATYPE(TTouch)

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseProgramFont(); }
    void init();
    void cleanup();

    void theCursorShowsOnlyOnceAKeyIsUsed_data();
    void theCursorShowsOnlyOnceAKeyIsUsed();
    void arrowsAndTabStopAtTheGridsEdges_data();
    void arrowsAndTabStopAtTheGridsEdges();
    void spaceReturnAndEnterPutTheFramedLetterAndLeaveAPlacedOne_data();
    void spaceReturnAndEnterPutTheFramedLetterAndLeaveAPlacedOne();
    void aNewBoardStartsWithTheCursorShownOnTheTopLeftCell_data();
    void aNewBoardStartsWithTheCursorShownOnTheTopLeftCell();
    void spaceWithNoFreeSlotDoesNothing();
    void spaceWhileTheMouseDragsDoesNothing();
    void aPressOrATouchHidesTheCursor_data();
    void aPressOrATouchHidesTheCursor();
    void aPressOnTheTaskLineKeepsTheCursor_data();
    void aPressOnTheTaskLineKeepsTheCursor();
    void f1OpensTheAboutWindowAsTheQuestionMarkDoes();
    void theCursorIsABlackAndWhiteFrameInsideItsCell();
    void theCursorIsRepaintedWhereItGoesAtEveryZoom_data();
    void theCursorIsRepaintedWhereItGoesAtEveryZoom();
    void aBoardPlayedWithThePointerLooksAsItAlwaysHas_data();
    void aBoardPlayedWithThePointerLooksAsItAlwaysHas();

private:
    const TCursor &Keys() const { return Form->Cursor(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        PressKey(*Form, key, modifiers);
    }
    void WalkTo(int cell) { WalkCursorTo(*Form, cell); }

    std::unique_ptr<TScriptedRandom> Random;
    std::unique_ptr<TForm1> Form;
};

void KeyboardTest::init()
{
    Random = std::make_unique<TScriptedRandom>();
    OpenWindow(Form, TestFeedback, [this](TForm1 &form) { BuildScriptedLevel(*Random, form); });
}

void KeyboardTest::cleanup()
{
    Form.reset();
    FlushDeletes();
    Random.reset();
}

void KeyboardTest::theCursorShowsOnlyOnceAKeyIsUsed_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Right") << Qt::Key_Right;
    QTest::newRow("Down") << Qt::Key_Down;
    QTest::newRow("Tab") << Qt::Key_Tab;
    QTest::newRow("Space") << Qt::Key_Space;
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter") << Qt::Key_Enter;
}

void KeyboardTest::theCursorShowsOnlyOnceAKeyIsUsed()
{
    QFETCH(Qt::Key, key);
    QVERIFY(!Keys().Shown());
    const TLetterTile *first = TileAt(*Form, 0);
    const QPoint home = first->BoardPos();
    // The first key shows the cursor on the top-left cell and does nothing else: no letter
    // moves before the pupil has seen which one is framed.
    Key(key);
    QVERIFY(Keys().Shown());
    QCOMPARE(Keys().Cell(), 0);
    QCOMPARE(Form->Game().Answer, QVector<int>(5, -1));
    QCOMPARE(first->BoardPos(), home);
    // Keys that are no part of the game change nothing.
    for (Qt::Key other : {Qt::Key_A, Qt::Key_Escape, Qt::Key_Home, Qt::Key_Backspace})
        Key(other);
    QCOMPARE(Keys().Cell(), 0);
    QCOMPARE(Form->Game().Answer, QVector<int>(5, -1));
}

void KeyboardTest::arrowsAndTabStopAtTheGridsEdges_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("end");
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("Right within a row") << 3 << Qt::Key_Right << none << 4;
    QTest::newRow("Left within a row") << 3 << Qt::Key_Left << none << 2;
    QTest::newRow("Down a row") << 3 << Qt::Key_Down << none << 9;
    QTest::newRow("Up a row") << 9 << Qt::Key_Up << none << 3;
    QTest::newRow("Left at the left edge") << 6 << Qt::Key_Left << none << 6;
    QTest::newRow("Right at the right edge stays, no wrap") << 5 << Qt::Key_Right << none << 5;
    QTest::newRow("Left at the left edge stays, no wrap") << 12 << Qt::Key_Left << none << 12;
    QTest::newRow("Up at the top") << 2 << Qt::Key_Up << none << 2;
    QTest::newRow("Down at the bottom") << 14 << Qt::Key_Down << none << 14;
    QTest::newRow("bottom-right corner, Right") << 17 << Qt::Key_Right << none << 17;
    QTest::newRow("bottom-right corner, Down") << 17 << Qt::Key_Down << none << 17;
    // The task's letters of the scripted board lie in cells 0, 3, 7, 12 and 17.
    QTest::newRow("Tab to the task's next letter") << 3 << Qt::Key_Tab << none << 7;
    QTest::newRow("Tab from a filler") << 8 << Qt::Key_Tab << none << 12;
    QTest::newRow("Tab from the last round to the first") << 17 << Qt::Key_Tab << none << 0;
    QTest::newRow("Shift+Tab back")
        << 7 << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier) << 3;
    QTest::newRow("Shift+Tab from the first round to the last")
        << 0 << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier) << 17;
    QTest::newRow("arrow of the number pad")
        << 3 << Qt::Key_Right << Qt::KeyboardModifiers(Qt::KeypadModifier) << 4;
    QTest::newRow("Ctrl+Right is the desktop's")
        << 3 << Qt::Key_Right << Qt::KeyboardModifiers(Qt::ControlModifier) << 3;
    QTest::newRow("Alt+Down is the desktop's")
        << 3 << Qt::Key_Down << Qt::KeyboardModifiers(Qt::AltModifier) << 3;
}

void KeyboardTest::arrowsAndTabStopAtTheGridsEdges()
{
    QFETCH(int, start);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, end);
    WalkTo(start);
    Key(key, modifiers);
    QCOMPARE(Keys().Cell(), end);
    QVERIFY(Keys().Shown());
    QCOMPARE(Form->Game().Answer, QVector<int>(5, -1));
}

void KeyboardTest::spaceReturnAndEnterPutTheFramedLetterAndLeaveAPlacedOne_data()
{
    // Space plays the board's play table with the other inputs; Return and Enter drop as well.
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Space") << Qt::Key_Space;
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter") << Qt::Key_Enter;
}

void KeyboardTest::spaceReturnAndEnterPutTheFramedLetterAndLeaveAPlacedOne()
{
    QFETCH(Qt::Key, key);
    WalkTo(7);
    Key(key);
    TLetterTile *tile = TileAt(*Form, 7);
    const QPoint placed = Form->Geometry().SnapPos(0, tile->BoardSize().width());
    QCOMPARE(Form->Game().Answer, (QVector<int>{7, -1, -1, -1, -1}));
    QCOMPARE(tile->BoardPos(), placed);
    // As with the mouse, a placed letter cannot be taken back, nor placed a second time.
    Key(key);
    QCOMPARE(Form->Game().Answer, (QVector<int>{7, -1, -1, -1, -1}));
    QCOMPARE(tile->BoardPos(), placed);
    // The cursor goes on over the emptied cell.
    Key(Qt::Key_Right);
    QCOMPARE(Keys().Cell(), 8);
}

void KeyboardTest::aNewBoardStartsWithTheCursorShownOnTheTopLeftCell_data()
{
    QTest::addColumn<QVector<int>>("cells");
    QTest::newRow("after the praise") << ScriptedWordCells;
    QVector<int> wrong = ScriptedWordCells;
    std::swap(wrong[0], wrong[1]); // ЕЗБРА
    QTest::newRow("after a try-again") << wrong;
}

void KeyboardTest::aNewBoardStartsWithTheCursorShownOnTheTopLeftCell()
{
    QFETCH(QVector<int>, cells);
    TFeedbackWatcher watcher(*Form);
    for (int cell : cells) {
        WalkTo(cell);
        Key(Qt::Key_Space);
    }
    QVERIFY(TurnOver(*Form));
    QVERIFY(watcher.Seen.panelShown);
    // Still shown for the keyboard's pupil, on the first letter of the new board.
    QCOMPARE(Keys().Cell(), 0);
    QVERIFY(Keys().Shown());
}

void KeyboardTest::spaceWithNoFreeSlotDoesNothing()
{
    // The row is full but not yet judged, as it is while a feedback is shown.
    Form->Game().Answer = {1, 2, 4, 5, 6};
    TFeedbackWatcher watcher(*Form);
    WalkTo(3);
    const QPoint home = TileAt(*Form, 3)->BoardPos();
    Key(Qt::Key_Space);
    QTest::qWait(2 * TestFeedback.count());
    QCOMPARE(Form->Game().Answer, (QVector<int>{1, 2, 4, 5, 6}));
    QCOMPARE(TileAt(*Form, 3)->BoardPos(), home);
    QVERIFY(!watcher.Seen.panelShown);
}

void KeyboardTest::spaceWhileTheMouseDragsDoesNothing()
{
    QWindow *window = Form->windowHandle();
    TLetterTile *dragged = TileAt(*Form, 3);
    const QPoint home = dragged->BoardPos();
    const QPoint grip = home + QPoint(5, 5);
    QTest::mousePress(window, Qt::LeftButton, {}, grip);
    QTest::mouseMove(window, grip + QPoint(30, 40));
    // Neither the letter in the hand nor another one goes into the row meanwhile.
    for (int cell : {3, 7}) {
        WalkTo(cell);
        Key(Qt::Key_Space);
        QCOMPARE(Form->Game().Answer, QVector<int>(5, -1));
    }
    QCOMPARE(dragged->BoardPos(), home + QPoint(30, 40));
    QTest::mouseRelease(window, Qt::LeftButton, {}, grip + QPoint(30, 40));
    QCOMPARE(dragged->BoardPos(), home);
    // Once the letter is let go, Space works again.
    Key(Qt::Key_Space);
    QCOMPARE(Form->Game().Answer, (QVector<int>{7, -1, -1, -1, -1}));
}

void KeyboardTest::aPressOrATouchHidesTheCursor_data()
{
    // Pressed and let go at a point of the window.
    QTest::addColumn<TTouch>("touch");
    QTest::addColumn<QPoint>("where"); // (-1, -1): on the framed letter
    const TTouch left = [](QWindow *window, QPoint at) {
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
    };
    QTest::newRow("left button on the empty board") << left << QPoint(500, 600);
    QTest::newRow("right button on the empty board") << TTouch([](QWindow *window, QPoint at) {
        QTest::mouseClick(window, Qt::RightButton, {}, at);
    }) << QPoint(500, 600);
    QTest::newRow("left button on a letter") << left << QPoint(-1, -1);
    QTest::newRow("a finger on the empty board")
        << TTouch([](QWindow *window, QPoint at) { TFingers(window).Tap(at); }) << QPoint(500, 600);
}

void KeyboardTest::aPressOrATouchHidesTheCursor()
{
    QFETCH(TTouch, touch);
    QFETCH(QPoint, where);
    if (where.x() < 0)
        where = TileAt(*Form, 8)->BoardRect().center();
    const QImage untouched = Board(*Form);
    WalkTo(8);
    QVERIFY(DifferingPixels(Board(*Form), untouched) > 0);
    touch(Form->windowHandle(), where);
    QVERIFY(!Keys().Shown());
    // The board is as it was before any key, the cursor's cell included.
    QCOMPARE(DifferingPixels(Board(*Form), untouched), 0);
    // A key shows it again where it was.
    Key(Qt::Key_Left);
    QVERIFY(Keys().Shown());
    QCOMPARE(Keys().Cell(), 8);
}

void KeyboardTest::aPressOnTheTaskLineKeepsTheCursor_data()
{
    QTest::addColumn<TTouch>("touch");
    QTest::newRow("a click") << TTouch([](QWindow *window, QPoint at) {
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
    });
    QTest::newRow("a tap") << TTouch([](QWindow *window, QPoint at) { TFingers(window).Tap(at); });
}

void KeyboardTest::aPressOnTheTaskLineKeepsTheCursor()
{
    // A pupil who plays with keys clicks the task line to hear the task, and goes on from the
    // letter the cursor frames.
    QFETCH(TTouch, touch);
    WalkTo(8);
    const QImage framed = Board(*Form);
    const auto *title = Form->findChild<QLabel *>(QStringLiteral("Label1"));
    QVERIFY(title);
    touch(Form->windowHandle(), title->geometry().center());
    QVERIFY(Keys().Shown());
    QCOMPARE(Keys().Cell(), 8);
    QCOMPARE(DifferingPixels(Board(*Form), framed), 0);
    Key(Qt::Key_Right);
    QCOMPARE(Keys().Cell(), 9);
}

void KeyboardTest::f1OpensTheAboutWindowAsTheQuestionMarkDoes()
{
    TAboutForm about(Form.get());
    Form->SetAboutForm(&about);
    bool wasModal = false;
    TModalAnswerer answerer([&](QWidget *modal) {
        wasModal = modal == &about && about.isVisible();
        about.accept();
    });
    Key(Qt::Key_F1);
    QTRY_COMPARE(answerer.Asked, 1);
    QVERIFY(wasModal);
    QVERIFY(!about.isVisible());
    // F1 is no move on the board: the cursor stays hidden, and the game is as it was.
    QVERIFY(!Keys().Shown());
    QCOMPARE(Form->Game().Answer, QVector<int>(5, -1));
    // Keys come to the board again once the about window is closed.
    Key(Qt::Key_Down);
    QVERIFY(Keys().Shown());
}

void KeyboardTest::theCursorIsABlackAndWhiteFrameInsideItsCell()
{
    const QImage untouched = Board(*Form);
    WalkTo(7);
    const QImage framed = Board(*Form);
    const QRect cell = Form->Geometry().CellRect(1, 1);
    const QRect tile = TileAt(*Form, 7)->BoardRect();
    int changed = 0;
    for (int y = 0; y < framed.height(); ++y)
        for (int x = 0; x < framed.width(); ++x) {
            if (framed.pixel(x, y) == untouched.pixel(x, y))
                continue;
            ++changed;
            // Inside the cell, clear of its lines and of its letter, and black: the frame is
            // never taken for a letter's colour.
            QVERIFY2(cell.adjusted(2, 2, -2, -2).contains(x, y) && !tile.contains(x, y),
                     qPrintable(QStringLiteral("changed at %1, %2").arg(x).arg(y)));
            QCOMPARE(framed.pixelColor(x, y), QColor(Qt::black));
        }
    QVERIFY(changed > 400);
    // Along its top, black and white take turns: a dashed band, unlike the board's lines.
    int turns = 0;
    const int y = cell.top() + 3 + 4;
    for (int x = cell.left() + 4; x < cell.right() - 4; ++x)
        turns += framed.pixel(x, y) != framed.pixel(x + 1, y);
    QVERIFY2(turns >= 16, qPrintable(QString::number(turns)));
}

void KeyboardTest::theCursorIsRepaintedWhereItGoesAtEveryZoom_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("1") << 1.0;
    QTest::newRow("0.9") << 0.9;
    QTest::newRow("1.45") << 1.45;
}

void KeyboardTest::theCursorIsRepaintedWhereItGoesAtEveryZoom()
{
    // Only the cells the cursor leaves and reaches are painted anew: what the screen shows
    // there must be what a whole repaint shows.
    QFETCH(qreal, zoom);
    ZoomTo(*Form, zoom);
    QTRY_COMPARE(Form->Zoom().Value(), zoom);
    QTest::qWait(20);
    WalkTo(7);
    QTest::qWait(20);
    const QImage onScreen =
        Form->screen()->grabWindow(Form->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage repainted = Board(*Form);
    for (int cell : {0, 1, 7}) {
        const TCoords at = NumToCoords(cell);
        const QRect box = Form->Zoom().ToWindow(Form->Geometry().CellRect(at.r, at.c));
        QCOMPARE(onScreen.copy(box), repainted.copy(box));
    }
}

void KeyboardTest::aBoardPlayedWithThePointerLooksAsItAlwaysHas_data()
{
    // The references are the board as the program drew it before it could be played with keys.
    QTest::addColumn<QString>("reference");
    QTest::addColumn<bool>("dropWithTheMouse");
    QTest::addColumn<bool>("keysBeforehand");
    QTest::newRow("untouched") << "board-level.png" << false << false;
    QTest::newRow("a letter dropped with the mouse") << "board-dropped.png" << true << false;
    QTest::newRow("keys, then the mouse") << "board-dropped.png" << true << true;
}

void KeyboardTest::aBoardPlayedWithThePointerLooksAsItAlwaysHas()
{
    QFETCH(QString, reference);
    QFETCH(bool, dropWithTheMouse);
    QFETCH(bool, keysBeforehand);
    if (keysBeforehand)
        WalkTo(10);
    if (dropWithTheMouse)
        Mouse().DragCentreTo(*Form, TileAt(*Form, 3), SlotCentre(*Form, 0));
    const QImage expected(QDir(QStringLiteral(TIMPARO_TEST_DATA)).filePath(reference));
    QVERIFY(!expected.isNull());
    const QImage board = Board(*Form);
    const QString difference =
        BoardDifference(board, expected.convertToFormat(QImage::Format_RGB32));
    if (!difference.isEmpty()) {
        const QString saved = QDir::temp().filePath(QStringLiteral("timparo-actual-") + reference);
        board.save(saved);
        QFAIL(qPrintable(
            QStringLiteral("%1 (%2); the board is in %3").arg(difference, reference, saved)));
    }
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
