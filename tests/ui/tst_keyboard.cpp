// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards playing with the keyboard alone: the cursor over the grid and its edges, Space and
// Enter dropping a letter into the answer row with the drop's own feedback and next level, keys
// held back during a feedback, F1, and a board that a pointer alone leaves exactly as it looked
// before the keyboard could play. Does not look at what assistive technology is told.
#include "imagecompare.h"
#include "keyboardplay.h"
#include "programlook.h"
#include "scriptedlevel.h"
#include "uabout.h"
#include "zoomfixture.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPointingDevice>
#include <QScreen>
#include <QTimer>
#include <QtTest/QTest>
#include <qpa/qwindowsysteminterface.h>

namespace {
constexpr std::chrono::milliseconds ShortFeedback{60};

// The texts that the feedback showed, watched from inside its wait, which runs timers but holds
// input back; OnFirstSight runs once, while the first feedback is on screen.
class TFeedbackWatcher : public QObject
{
public:
    explicit TFeedbackWatcher(TForm1 &form) : Form(form)
    {
        connect(&Timer, &QTimer::timeout, this, [this] {
            if (!Form.findChild<QWidget *>("MessagePanel")->isVisible())
                return;
            const QString text = Form.findChild<QPlainTextEdit *>("Memo1")->toPlainText();
            if (Texts.isEmpty() || Texts.last() != text)
                Texts << text;
            if (OnFirstSight)
                std::exchange(OnFirstSight, nullptr)();
        });
        Timer.start(5);
    }
    QStringList Texts;
    std::function<void()> OnFirstSight;

private:
    TForm1 &Form;
    QTimer Timer;
};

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
} // namespace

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
    void aLevelIsSolvedWithKeysAlone();
    void aWrongWordTypedWithKeysBringsTryAgain();
    void spaceOnAPlacedLetterDoesNothing();
    void spaceWithNoFreeSlotDoesNothing();
    void spaceWhileTheMouseDragsDoesNothing();
    void keysDuringAFeedbackWaitForItsEnd();
    void aPressOrATouchHidesTheCursor_data();
    void aPressOrATouchHidesTheCursor();
    void f1OpensTheAboutWindowAsTheQuestionMarkDoes();
    void theCursorIsABlackAndWhiteFrameInsideItsCell();
    void theCursorIsRepaintedWhereItGoesAtEveryZoom_data();
    void theCursorIsRepaintedWhereItGoesAtEveryZoom();
    void aBoardPlayedWithThePointerLooksAsItAlwaysHas_data();
    void aBoardPlayedWithThePointerLooksAsItAlwaysHas();

private:
    TKeyboardPlay *Keys() const { return Form->findChild<TKeyboardPlay *>(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Shows the cursor, then walks it to the cell with the arrow keys.
    void WalkTo(int cell);
    void MouseDrop(TLetterTile *tile, QPoint centre);

    std::unique_ptr<TScriptedRandom> Random;
    std::unique_ptr<TForm1> Form;
};

void KeyboardTest::init()
{
    Random = std::make_unique<TScriptedRandom>();
    Form = std::make_unique<TForm1>(nullptr, ShortFeedback);
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    BuildScriptedLevel(*Random, *Form);
}

void KeyboardTest::cleanup()
{
    Form.reset();
    FlushDeletes();
    Random.reset();
}

void KeyboardTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Through the window, as a real key comes: the window routes it to where the focus is.
    QTest::keyClick(Form->windowHandle(), key, modifiers);
}

void KeyboardTest::WalkTo(int cell)
{
    if (!Keys()->Shown())
        Key(Qt::Key_Right);
    const TCoords to = NumToCoords(cell);
    while (NumToCoords(Keys()->Cell()).r != to.r)
        Key(NumToCoords(Keys()->Cell()).r < to.r ? Qt::Key_Down : Qt::Key_Up);
    while (NumToCoords(Keys()->Cell()).c != to.c)
        Key(NumToCoords(Keys()->Cell()).c < to.c ? Qt::Key_Right : Qt::Key_Left);
    QCOMPARE(Keys()->Cell(), cell);
}

void KeyboardTest::MouseDrop(TLetterTile *tile, QPoint centre)
{
    QWindow *window = Form->windowHandle();
    const QPoint start = tile->pos() + QPoint(tile->width() / 2, tile->height() / 2);
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    QTest::mouseMove(window, (start + centre) / 2);
    QTest::mouseMove(window, centre);
    QTest::mouseRelease(window, Qt::LeftButton, {}, centre);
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
    QVERIFY(!Keys()->Shown());
    const TLetterTile *first = TileAt(*Form, 0);
    const QPoint home = first->pos();
    // The first key shows the cursor on the top-left cell and does nothing else: no letter
    // moves before the pupil has seen which one is framed.
    Key(key);
    QVERIFY(Keys()->Shown());
    QCOMPARE(Keys()->Cell(), 0);
    QCOMPARE(Form->Game().Answer, QVector<int>(5, -1));
    QCOMPARE(first->pos(), home);
    // Keys that are no part of the game change nothing.
    for (Qt::Key other : {Qt::Key_A, Qt::Key_Escape, Qt::Key_Home, Qt::Key_Backspace})
        Key(other);
    QCOMPARE(Keys()->Cell(), 0);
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
    QTest::newRow("Tab to the next cell in reading order") << 5 << Qt::Key_Tab << none << 6;
    QTest::newRow("Tab stops at the last cell") << 17 << Qt::Key_Tab << none << 17;
    QTest::newRow("Shift+Tab back")
        << 6 << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier) << 5;
    QTest::newRow("Shift+Tab stops at the first cell")
        << 0 << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0;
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
    QCOMPARE(Keys()->Cell(), end);
    QVERIFY(Keys()->Shown());
    QCOMPARE(Form->Game().Answer, QVector<int>(5, -1));
}

void KeyboardTest::aLevelIsSolvedWithKeysAlone()
{
    const Qt::Key drops[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space,
                             Qt::Key_Return};
    TFeedbackWatcher watcher(*Form);
    for (int i = 0; i < ScriptedWordCells.size(); ++i) {
        const int cell = ScriptedWordCells[i];
        WalkTo(cell);
        TLetterTile *tile = TileAt(*Form, cell);
        Key(drops[i]);
        if (i + 1 < ScriptedWordCells.size()) {
            // It snaps into the leftmost free slot and is recorded there, as a drop would be.
            QCOMPARE(Form->Game().Answer[i], cell);
            QCOMPARE(tile->pos(), Form->Geometry().SnapPos(i, tile->width()));
            QVERIFY(watcher.Texts.isEmpty());
        }
    }
    QCOMPARE(watcher.Texts.size(), 1);
    QVERIFY(std::find(HappyPhrases.begin(), HappyPhrases.end(), watcher.Texts[0]) !=
            HappyPhrases.end());
    QCOMPARE(Form->Game().LevelNum, 2);
    QCOMPARE(Form->Game().Answer, QVector<int>(CharCount(Form->Game().CurrentWord()), -1));
    // The next level starts on the top-left cell, the cursor still shown for the keyboard's pupil.
    QCOMPARE(Keys()->Cell(), 0);
    QVERIFY(Keys()->Shown());
    FlushDeletes();
    QCOMPARE(BoardTiles(*Form).size(), 18);
}

void KeyboardTest::aWrongWordTypedWithKeysBringsTryAgain()
{
    QVector<int> cells = ScriptedWordCells;
    std::swap(cells[0], cells[1]); // ЕЗБРА
    const QList<TLetterTile *> oldTiles = BoardTiles(*Form);
    TFeedbackWatcher watcher(*Form);
    for (int cell : cells) {
        WalkTo(cell);
        Key(Qt::Key_Space);
    }
    QCOMPARE(watcher.Texts, QStringList{QStringLiteral("Неправильно, попробуй еще раз")});
    QCOMPARE(Form->Game().LevelNum, 1);
    QCOMPARE(Form->Game().CurrentWord(), QStringLiteral("ЗЕБРА"));
    QCOMPARE(Form->Game().Answer, QVector<int>(5, -1));
    QCOMPARE(Keys()->Cell(), 0);
    FlushDeletes();
    for (TLetterTile *tile : BoardTiles(*Form))
        QVERIFY(!oldTiles.contains(tile));
}

void KeyboardTest::spaceOnAPlacedLetterDoesNothing()
{
    WalkTo(7);
    Key(Qt::Key_Space);
    TLetterTile *tile = TileAt(*Form, 7);
    const QPoint placed = tile->pos();
    QCOMPARE(Form->Game().Answer, (QVector<int>{7, -1, -1, -1, -1}));
    // As with the mouse, a placed letter cannot be taken back, nor placed a second time.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        Key(key);
    QCOMPARE(Form->Game().Answer, (QVector<int>{7, -1, -1, -1, -1}));
    QCOMPARE(tile->pos(), placed);
    // The cursor goes on over the emptied cell.
    Key(Qt::Key_Right);
    QCOMPARE(Keys()->Cell(), 8);
}

void KeyboardTest::spaceWithNoFreeSlotDoesNothing()
{
    // The row is full but not yet judged, as it is while a feedback is shown.
    Form->Game().Answer = {1, 2, 4, 5, 6};
    TFeedbackWatcher watcher(*Form);
    WalkTo(3);
    const QPoint home = TileAt(*Form, 3)->pos();
    Key(Qt::Key_Space);
    QTest::qWait(2 * ShortFeedback.count());
    QCOMPARE(Form->Game().Answer, (QVector<int>{1, 2, 4, 5, 6}));
    QCOMPARE(TileAt(*Form, 3)->pos(), home);
    QVERIFY(watcher.Texts.isEmpty());
}

void KeyboardTest::spaceWhileTheMouseDragsDoesNothing()
{
    QWindow *window = Form->windowHandle();
    TLetterTile *dragged = TileAt(*Form, 3);
    const QPoint home = dragged->pos();
    const QPoint grip = home + QPoint(5, 5);
    QTest::mousePress(window, Qt::LeftButton, {}, grip);
    QTest::mouseMove(window, grip + QPoint(30, 40));
    // Neither the letter in the hand nor another one goes into the row meanwhile.
    for (int cell : {3, 7}) {
        WalkTo(cell);
        Key(Qt::Key_Space);
        QCOMPARE(Form->Game().Answer, QVector<int>(5, -1));
    }
    QCOMPARE(dragged->pos(), home + QPoint(30, 40));
    QTest::mouseRelease(window, Qt::LeftButton, {}, grip + QPoint(30, 40));
    QCOMPARE(dragged->pos(), home);
    // Once the letter is let go, Space works again.
    Key(Qt::Key_Space);
    QCOMPARE(Form->Game().Answer, (QVector<int>{7, -1, -1, -1, -1}));
}

void KeyboardTest::keysDuringAFeedbackWaitForItsEnd()
{
    for (int i = 0; i + 1 < ScriptedWordCells.size(); ++i) {
        WalkTo(ScriptedWordCells[i]);
        Key(Qt::Key_Space);
    }
    WalkTo(ScriptedWordCells.last());
    QWindow *window = Form->windowHandle();
    int cellMeanwhile = -1;
    QVector<int> answerMeanwhile;
    TFeedbackWatcher watcher(*Form);
    watcher.OnFirstSight = [&] {
        // Typed while the praise is on screen: Right, then Space.
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Space}) {
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                window, QEvent::KeyPress, key, Qt::NoModifier);
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                window, QEvent::KeyRelease, key, Qt::NoModifier);
        }
        QTimer::singleShot(ShortFeedback / 2, Form.get(), [&] {
            cellMeanwhile = Keys()->Cell();
            answerMeanwhile = Form->Game().Answer;
        });
    };
    Key(Qt::Key_Space);
    QCOMPARE(watcher.Texts.size(), 1);
    QCOMPARE(cellMeanwhile, ScriptedWordCells.last());
    QCOMPARE(answerMeanwhile, ScriptedWordCells);
    // Afterwards they act on the new level: from its top-left cell one to the right, and that
    // cell's letter into the first slot.
    QTRY_COMPARE(Form->Game().Answer.value(0), 1);
    QCOMPARE(Form->Game().LevelNum, 2);
    QCOMPARE(Keys()->Cell(), 1);
}

void KeyboardTest::aPressOrATouchHidesTheCursor_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QPoint>("where");
    QTest::newRow("left button on the empty board") << "left" << QPoint(500, 600);
    QTest::newRow("right button on the empty board") << "right" << QPoint(500, 600);
    QTest::newRow("left button on a letter") << "left" << QPoint(-1, -1);
    QTest::newRow("a finger on the empty board") << "touch" << QPoint(500, 600);
}

void KeyboardTest::aPressOrATouchHidesTheCursor()
{
    QFETCH(QString, how);
    QFETCH(QPoint, where);
    if (where.x() < 0)
        where = TileAt(*Form, 8)->geometry().center();
    const QImage untouched = Board(*Form);
    WalkTo(8);
    QVERIFY(DifferingPixels(Board(*Form), untouched) > 0);
    QWindow *window = Form->windowHandle();
    if (how == "touch") {
        static QPointingDevice *finger = QTest::createTouchDevice();
        QTest::touchEvent(window, finger).press(0, where, window);
        QTest::touchEvent(window, finger).release(0, where, window);
    } else {
        const Qt::MouseButton button = how == "left" ? Qt::LeftButton : Qt::RightButton;
        QTest::mousePress(window, button, {}, where);
        QTest::mouseRelease(window, button, {}, where);
    }
    QVERIFY(!Keys()->Shown());
    // The board is as it was before any key, the cursor's cell included.
    QCOMPARE(DifferingPixels(Board(*Form), untouched), 0);
    // A key shows it again where it was.
    Key(Qt::Key_Left);
    QVERIFY(Keys()->Shown());
    QCOMPARE(Keys()->Cell(), 8);
}

void KeyboardTest::f1OpensTheAboutWindowAsTheQuestionMarkDoes()
{
    TAboutForm about(Form.get());
    Form->SetAboutForm(&about);
    bool wasModal = false;
    QTimer::singleShot(20, &about, [&] {
        wasModal = QApplication::activeModalWidget() == &about && about.isVisible();
        about.accept();
    });
    Key(Qt::Key_F1);
    QVERIFY(wasModal);
    QVERIFY(!about.isVisible());
    // F1 is no move on the board: the cursor stays hidden, and the game is as it was.
    QVERIFY(!Keys()->Shown());
    QCOMPARE(Form->Game().Answer, QVector<int>(5, -1));
    // Keys come to the board again once the about window is closed.
    Key(Qt::Key_Down);
    QVERIFY(Keys()->Shown());
}

void KeyboardTest::theCursorIsABlackAndWhiteFrameInsideItsCell()
{
    const QImage untouched = Board(*Form);
    WalkTo(7);
    const QImage framed = Board(*Form);
    const QRect cell = Form->Geometry().CellRect(1, 1);
    const QRect tile = TileAt(*Form, 7)->geometry();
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
        MouseDrop(TileAt(*Form, 3), SlotCentre(*Form, 0));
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
