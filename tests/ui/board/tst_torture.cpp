// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Guards the main window against any input at all: thousands of random presses, moves and
// releases with all three buttons, drags out of the window and back, drops on every part of the
// answer row, keys (arrows, Tab, Space, Enter, F1) and presses from assistive technology among
// them, resizes, zoom changes (maximised, full screen, F11, back to normal, screens of
// other sizes), openings of the about window, keys and repeated close requests made while a
// feedback is up (with the window resized and a double click meanwhile), questions waved away
// with Escape, repeated close requests over the about window, and drags cut short by a close
// request answered "Нет", minimising, another desktop chosen, a modal window or another window
// taking the pointer, with the board's invariants (the zoom the window's state and size call for
// among them) checked after every event, every burst of close requests asked exactly once, and
// the next press tried now and then. The seed is printed so a failure replays:
//   TIMPARO_TORTURE_SEED=<seed> TIMPARO_TORTURE_EVENTS=<count> tst_torture
// Does not judge whether the game is fun: only that nothing breaks.
#include "chars.h"
#include "closerequests.h"
#include "modalanswerer.h"
#include "programlook.h"
#include "scriptedrandom.h"
#include "uabout.h"
#include "windowfixture.h"
#include "windowmanager.h"
#include "windowzoom.h"
#include "zoomrules.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QtTest/QTest>
#include <qpa/qwindowsysteminterface.h>

#include <random>

namespace {
// The offscreen platform says this of every message box it shows; it says nothing of the game.
QtMessageHandler QtHandler = nullptr;
void DropSizeHintNotes(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!text.contains(QLatin1String("propagateSizeHints")))
        QtHandler(type, context, text);
}

int EnvNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

class TortureTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        UseProgramFont();
        QtHandler = qInstallMessageHandler(DropSizeHintNotes);
    }
    void randomInputBreaksNothing();

private:
    void Mouse(QEvent::Type type, Qt::MouseButton button, QPoint pos);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QPoint RandomPoint();
    void ReleaseAll();
    // The next right letter, now and then a wrong one, for the first empty slot; null if none.
    TLetterTile *NextLetter();
    void GuidedDrop();
    void GuidedKeys();
    const TCursor &Keys() const { return Form->Cursor(); }
    void Resize(QSize size);
    void ChangeZoom(int how);
    void Interrupt(int how);
    void CheckTheNextPressLifts();
    void CheckInvariants();

    std::unique_ptr<TForm1> Form;
    TWindowZoom *Zoom = nullptr;
    std::mt19937 Pupil;
    Qt::MouseButtons Held;
    // The last event pressed a button or touched, away from the task line, whose press leaves the
    // keyboard's cursor where it is.
    bool Pressed = false;
    int Solved = 0, Wrong = 0, Levels = 0, KeyEvents = 0, KeysDuringFeedback = 0;
    // Close requests made in one go, each of which asks once.
    int CloseBursts = 0;
    // Questions that stayed up after Escape.
    int DeafQuestions = 0;
};

void TortureTest::Mouse(QEvent::Type type, Qt::MouseButton button, QPoint pos)
{
    Pressed = type == QEvent::MouseButtonPress &&
              !Form->findChild<QLabel *>("Label1")->geometry().contains(Form->Zoom().ToWindow(pos));
    if (type == QEvent::MouseButtonPress)
        Held |= button;
    else if (type == QEvent::MouseButtonRelease)
        Held &= ~button;
    QWindow *window = Form->windowHandle();
    // Points are chosen on the board, in logical pixels; the pointer is where the zoom puts them.
    const QPoint at = Form->Zoom().ToWindow(pos);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, at, window->mapToGlobal(at), Held, button, type);
}

void TortureTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    ++KeyEvents;
    QWindow *window = Form->windowHandle();
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, QEvent::KeyPress, key, modifiers);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, QEvent::KeyRelease, key, modifiers);
}

void TortureTest::Resize(QSize size)
{
    Form->resize(size);
    QCoreApplication::processEvents();
}

void TortureTest::ChangeZoom(int how)
{
    // Screens of the sizes classrooms have, for the start-up rule.
    static const QSize screens[] = {{1024, 600},  {1024, 768},  {1366, 768},
                                    {1920, 1080}, {3840, 2160}, {640, 480}};
    switch (how) {
    case 0:
        Form->showMaximized();
        break;
    case 1:
        Form->showFullScreen();
        break;
    case 2:
        Form->showNormal();
        break;
    case 3:
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
                Form->windowHandle(), type, Qt::Key_F11, Qt::NoModifier);
        break;
    default:
        Zoom->FitToScreen(QRect(QPoint(0, 0), screens[how % 6]));
        break;
    }
    QCoreApplication::processEvents();
}

void TortureTest::Interrupt(int how)
{
    // What takes the pointer from the pupil in a classroom; whatever button is held is then let
    // go somewhere the board does not see.
    switch (how) {
    case 0:
        ++CloseBursts;
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
            Form->windowHandle());
        QVERIFY2(Form->isVisible(), "the window closed though the answer was Нет");
        break;
    case 1:
        Form->showMinimized();
        QCoreApplication::processEvents();
        Form->showNormal();
        QCoreApplication::processEvents();
        break;
    case 2:
        Form->findChild<TAboutForm *>()->exec();
        break;
    case 3:
        // Another desktop chosen, and back.
        MapByWindowManager(Form->windowHandle(), false);
        MapByWindowManager(Form->windowHandle(), true);
        break;
    default: {
        QWidget other;
        other.show();
        other.grabMouse();
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (Held & button)
                Mouse(QEvent::MouseButtonRelease, button, RandomPoint());
        other.releaseMouse();
        break;
    }
    }
    Held = Qt::NoButton;
}

void TortureTest::CheckTheNextPressLifts()
{
    // Any letter at home answers the next press, however the last drag ended.
    if (Held || !Form->isVisible())
        return;
    const TGame &game = Form->Game();
    const QRect board(QPoint(0, 0), Form->LogicalSize());
    QList<TLetterTile *> home;
    for (TLetterTile *tile : BoardTiles(*Form))
        if (!game.AnswerHas(tile->Tag) && board.contains(tile->BoardRect().center()))
            home << tile;
    if (home.isEmpty())
        return;
    TLetterTile *tile = home[std::uniform_int_distribution<int>(0, int(home.size()) - 1)(Pupil)];
    const QPoint at = tile->BoardRect().center();
    // The topmost tile at that point takes the press: tiles may overlap in a narrow window.
    auto *under = qobject_cast<TLetterTile *>(Form->childAt(Form->Zoom().ToWindow(at)));
    if (!under)
        return;
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, at);
    QCOMPARE(Form->DraggedTile(), under);
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, at);
}

QPoint TortureTest::RandomPoint()
{
    auto in = [this](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(Pupil);
    };
    const QList<TLetterTile *> tiles = BoardTiles(*Form);
    const TBoardGeometry g = Form->Geometry();
    switch (in(0, 9)) {
    case 0:
    case 1:
    case 2:
    case 3: { // somewhere on a tile
        const TLetterTile *tile = tiles[in(0, int(tiles.size()) - 1)];
        return tile->BoardPos() +
               QPoint(in(0, tile->BoardSize().width() - 1), in(0, tile->BoardSize().height() - 1));
    }
    case 4:
    case 5: // over the answer row and around its edges
        return {in(g.FieldX() - 40, g.FieldX() + g.FieldWidth() + 40), in(60, 145)};
    case 6: { // outside the window
        const QSize size = Form->LogicalSize();
        return {in(-400, size.width() + 400),
                in(0, 1) ? in(-400, -1) : in(size.height(), size.height() + 400)};
    }
    default:
        return {in(0, qMax(0, Form->LogicalSize().width() - 1)),
                in(0, qMax(0, Form->LogicalSize().height() - 1))};
    }
}

void TortureTest::ReleaseAll()
{
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (Held & button)
            Mouse(QEvent::MouseButtonRelease, button, RandomPoint());
}

TLetterTile *TortureTest::NextLetter()
{
    const TGame &game = Form->Game();
    const int slot = game.Answer.indexOf(-1);
    if (slot < 0)
        return nullptr;
    const bool wrong = std::uniform_int_distribution<int>(0, 19)(Pupil) == 0;
    const QString letter = CharCopy(game.CurrentWord(), slot + 1, 1);
    for (TLetterTile *tile : BoardTiles(*Form))
        if ((tile->Letter() == letter) != wrong && !game.AnswerHas(tile->Tag))
            return tile;
    return nullptr;
}

void TortureTest::GuidedDrop()
{
    // Puts the next right letter, now and then a wrong one, into the first empty slot, so that
    // levels are solved and tried again and games move on through level 9.
    const QPointer<TLetterTile> firstTile = TileAt(*Form, 0);
    ReleaseAll();
    // A letter let go there may have completed the row: the board is new, and this turn over.
    if (!firstTile || firstTile->parent() != Form.get())
        return;
    // The letters and the row must be within reach, as for a pupil who enlarges the window.
    const QSize logical = Form->LogicalSize();
    if (logical.width() < 999 || logical.height() < 742)
        Resize(Form->Zoom().ToWindow(logical.expandedTo(QSize(999, 742))));
    TLetterTile *tile = NextLetter();
    if (!tile)
        return;
    const QPoint grip(tile->BoardSize().width() / 2, tile->BoardSize().height() / 2);
    const QPoint from = tile->BoardPos() + grip;
    const QPoint to = SlotCentre(*Form, Form->Game().Answer.indexOf(-1));
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, from);
    Mouse(QEvent::MouseMove, Qt::NoButton, (from + to) / 2);
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, to);
}

void TortureTest::GuidedKeys()
{
    // The same with the keyboard: the cursor walks to the letter, which Space or Enter drops. A
    // hand on the mouse keeps the game to itself meanwhile, so the keys wait for it.
    if (Held)
        return;
    TLetterTile *tile = NextLetter();
    if (!tile)
        return;
    if (!Keys().Shown())
        Key(Qt::Key_Right);
    const TCoords to = NumToCoords(tile->Tag);
    while (NumToCoords(Keys().Cell()).r != to.r)
        Key(NumToCoords(Keys().Cell()).r < to.r ? Qt::Key_Down : Qt::Key_Up);
    while (NumToCoords(Keys().Cell()).c != to.c)
        Key(NumToCoords(Keys().Cell()).c < to.c ? Qt::Key_Right : Qt::Key_Left);
    Key(std::uniform_int_distribution<int>(0, 1)(Pupil) ? Qt::Key_Space : Qt::Key_Return);
}

void TortureTest::CheckInvariants()
{
    FlushDeletes();
    const TGame &game = Form->Game();
    const TTask *task = game.CurrentTask();
    QVERIFY(task);
    const QList<TLetterTile *> tiles = BoardTiles(*Form);
    QCOMPARE(tiles.size(), 18);
    for (TLetterTile *tile : tiles) {
        QVERIFY(tile->isVisible());
        // Shown where its board place puts it at the window's zoom.
        QCOMPARE(tile->geometry(), Form->Zoom().ToWindow(tile->BoardRect()));
        const TCoords cell = NumToCoords(tile->Tag);
        QCOMPARE(task->Letters[cell.r][cell.c].Image, tile);
    }

    QCOMPARE(game.Answer.size(), CharCount(game.CurrentWord()));
    QSet<int> held;
    const TBoardGeometry g = Form->Geometry();
    for (int i = 0; i < game.Answer.size(); ++i) {
        const int entry = game.Answer[i];
        if (entry == -1)
            continue;
        QVERIFY(entry >= 0 && entry <= 17);
        QVERIFY(!held.contains(entry));
        held.insert(entry);
        TLetterTile *tile = TileAt(*Form, entry);
        QCOMPARE(tile->BoardPos(), g.SnapPos(i, tile->BoardSize().width()));
    }

    for (TLetterTile *tile : tiles) {
        if (held.contains(tile->Tag) || tile == Form->DraggedTile())
            continue;
        const TCoords cell = NumToCoords(tile->Tag);
        QCOMPARE(tile->BoardPos(), g.HomePos(cell.r, cell.c, tile->BoardSize()));
        // Nothing rests over the answer row unless it was recorded there.
        QCOMPARE(g.GetLetterInAnswer(tile->BoardRect()).Num, -1);
    }

    const QString title = QString::number(game.LevelNum) +
                          QStringLiteral(". Собери слово из букв ") + task->Color.ColorName +
                          QStringLiteral(" цвета");
    QCOMPARE(Form->findChild<QLabel *>("Label1")->text(), title);
    QCOMPARE(game.GridsCount, 1);
    QCOMPARE(game.GridColsNum, 6);

    // The zoom the window's state and size call for, whatever came before.
    const QSize client = Form->size();
    QCOMPARE(Form->Zoom().Value(),
             Form->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)
                 ? TZoomRules::Filled(client)
                 : TZoomRules::Normal(client, Zoom->StartZoom()));

    QVERIFY(Keys().Cell() >= 0 && Keys().Cell() < TaskGridCells);
    // A press or a touch hides the keyboard's cursor, but on the task line.
    if (Pressed)
        QVERIFY(!Keys().Shown());
}

void TortureTest::randomInputBreaksNothing()
{
    const auto seed = static_cast<std::uint32_t>(
        EnvNumber("TIMPARO_TORTURE_SEED", static_cast<int>(std::random_device{}() & 0x7fffffff)));
    const int events = EnvNumber("TIMPARO_TORTURE_EVENTS", 8000);
    qInfo("seed %u, %d events (TIMPARO_TORTURE_SEED, TIMPARO_TORTURE_EVENTS replay it)", seed,
          events);
    Pupil.seed(seed);
    TScriptedRandom gameRandom(seed); // nothing scripted: the game's draws replay from the seed

    OpenWindow(Form, std::chrono::milliseconds(1), nullptr, [this](TForm1 &form) {
        form.SetAboutForm(new TAboutForm(&form));
        Zoom = &form.FollowScreen();
    });
    if (QTest::currentTestFailed())
        return;
    auto in = [this](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(Pupil);
    };
    // One to three close requests in a row, as the desktop makes them while a feedback is up.
    auto feedbackCloseRequests = [&] {
        ++CloseBursts;
        for (int k = in(1, 3); k > 0; --k)
            QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                Form->windowHandle());
    };
    // Closes whatever modal window comes up: the exit question with "Нет", the about window at
    // once, now and then after close requests made over it.
    int questions = 0, aboutOpenings = 0;
    TModalAnswerer closer(
        [&](QWidget *modal) {
            auto *question = qobject_cast<TExitQuestion *>(modal);
            questions += question != nullptr;
            // Now and then the question is waved away with Escape, which it must hear whatever
            // came before it.
            if (question && in(0, 1)) {
                QApplication::setActiveWindow(question);
                QTest::keyClick(question, Qt::Key_Escape);
                if (!question->isVisible())
                    return;
                ++DeafQuestions;
            }
            if (qobject_cast<TAboutForm *>(modal)) {
                ++aboutOpenings;
                // Qt drops requests made over a modal window; the program's reader of X11's
                // requests hands them to the window instead.
                if (in(0, 1)) {
                    ++CloseBursts;
                    for (int k = in(1, 3); k > 0; --k) {
                        QWindowSystemInterface::handleCloseEvent<
                            QWindowSystemInterface::SynchronousDelivery>(Form->windowHandle());
                        Form->CloseRequests().RequestedWhileBlocked();
                    }
                }
            }
            TModalAnswerer::KeepPlaying(modal);
        },
        std::chrono::milliseconds(1));

    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Left, Qt::NoModifier},      {Qt::Key_Right, Qt::NoModifier},
        {Qt::Key_Up, Qt::NoModifier},        {Qt::Key_Down, Qt::NoModifier},
        {Qt::Key_Tab, Qt::NoModifier},       {Qt::Key_Backtab, Qt::ShiftModifier},
        {Qt::Key_Space, Qt::NoModifier},     {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_F1, Qt::NoModifier},
        {Qt::Key_A, Qt::NoModifier},         {Qt::Key_Right, Qt::ControlModifier},
    };
    // A few keys queued as the platform queues them, as soon as a feedback is up: from the event
    // loop that runs while it is.
    QTimer feedbackKeys;
    auto *panel = Form->findChild<QWidget *>("MessagePanel");
    bool seenThisFeedback = false;
    connect(&feedbackKeys, &QTimer::timeout, this, [&] {
        const bool waiting = panel->isVisible();
        if (!waiting || std::exchange(seenThisFeedback, true)) {
            seenThisFeedback &= panel->isVisible();
            return;
        }
        for (int k = in(1, 4); k > 0; --k) {
            ++KeysDuringFeedback;
            const auto &[key, modifiers] = keys[in(0, int(std::size(keys)) - 1)];
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                QWindowSystemInterface::handleKeyEvent<
                    QWindowSystemInterface::AsynchronousDelivery>(Form->windowHandle(), type, key,
                                                                  modifiers);
        }
        // Now and then a double click on the board.
        if (in(0, 3) == 0) {
            const QPoint at = Form->Zoom().ToWindow(RandomPoint());
            for (int click = 0; click < 2; ++click)
                for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                    QWindowSystemInterface::handleMouseEvent<
                        QWindowSystemInterface::AsynchronousDelivery>(
                        Form->windowHandle(), at, Form->windowHandle()->mapToGlobal(at),
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                        Qt::LeftButton, type);
        }
        // Now and then a burst of close requests, which waits for the board that follows.
        if (in(0, 2) == 0)
            feedbackCloseRequests();
        // Handed on while the feedback is up, as the event loop that runs meanwhile hands on
        // input made then: left queued, a slow machine (Wine) may come to it only once the
        // feedback's timer has built the next board, which is input made after it.
        QWindowSystemInterface::flushWindowSystemEvents();
        // Now and then the window resized and given its size back. Last: the resize runs the
        // event loop, in which a feedback's timer may end it, and what came after would be meant
        // for the next board.
        if (in(0, 3) == 0) {
            const QSize size = Form->size();
            Resize(QSize(in(600, 1400), in(450, 1000)));
            Resize(size);
        }
    });
    feedbackKeys.start(0);
    // How long a feedback of a millisecond stayed on screen at the most.
    QElapsedTimer panelUp;
    qint64 longestFeedback = 0;
    QTimer feedbackTime;
    connect(&feedbackTime, &QTimer::timeout, this, [&] {
        if (!panel->isVisible())
            panelUp.invalidate();
        else if (!panelUp.isValid())
            panelUp.start();
        else
            longestFeedback = std::max(longestFeedback, panelUp.elapsed());
    });
    feedbackTime.start(0);
    for (int n = 0; n < events; ++n) {
        const int before = Form->Game().LevelNum;
        const QPointer<TLetterTile> firstTile = TileAt(*Form, 0);
        const int kind = in(0, 99);
        QString what;
        Pressed = false;
        if (kind < 22) {
            const Qt::MouseButton button = buttons[in(0, 2)];
            what = QStringLiteral("press %1").arg(button);
            if (!(Held & button))
                Mouse(QEvent::MouseButtonPress, button, RandomPoint());
        } else if (kind < 50) {
            what = QStringLiteral("move");
            const QPoint to = RandomPoint();
            for (int step = in(1, 4); step > 0; --step)
                Mouse(QEvent::MouseMove, Qt::NoButton,
                      to + QPoint(in(-30, 30), in(-30, 30)) * step);
        } else if (kind < 66) {
            const Qt::MouseButton button = buttons[in(0, 2)];
            what = QStringLiteral("release %1").arg(button);
            // Now and then a release that no press announced.
            if ((Held & button) || in(0, 9) == 0)
                Mouse(QEvent::MouseButtonRelease, button, RandomPoint());
        } else if (kind < 76) {
            what = QStringLiteral("guided drop");
            GuidedDrop();
        } else if (kind < 83) {
            const auto &[key, modifiers] = keys[in(0, int(std::size(keys)) - 1)];
            what = QStringLiteral("key %1").arg(QKeySequence(key | modifiers).toString());
            Key(key, modifiers);
        } else if (kind < 87) {
            what = QStringLiteral("guided keys");
            GuidedKeys();
        } else if (kind < 88) {
            // What a screen reader's press on a tile does, answered from the event loop.
            const QList<TLetterTile *> tiles = BoardTiles(*Form);
            TLetterTile *tile = tiles[in(0, int(tiles.size()) - 1)];
            what = QStringLiteral("assistive press on %1").arg(tile->Tag);
            tile->Activate();
        } else if (kind < 93) {
            const QSize size = in(0, 3) == 0 ? QSize(999, 742) : QSize(in(1, 2000), in(1, 1500));
            what = QStringLiteral("resize %1x%2").arg(size.width()).arg(size.height());
            Resize(size);
        } else if (kind < 96) {
            const int how = in(0, 9);
            what = QStringLiteral("zoom change %1").arg(how);
            ChangeZoom(how);
        } else if (kind < 99) {
            const int how = in(0, 4);
            what = QStringLiteral("interruption %1").arg(how);
            Interrupt(how);
        } else {
            what = QStringLiteral("about");
            if (!Held) {
                const QPoint mark = Form->Zoom().ToLogical(
                    Form->findChild<QLabel *>("Label2")->geometry().center());
                Mouse(QEvent::MouseButtonPress, Qt::LeftButton, mark);
                Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, mark);
            }
        }
        QCoreApplication::processEvents();
        // A full row's turn and a modal window played out before the board is looked at: the
        // feedback ends by a timer, and "?" opens the about window without waiting for it.
        if (!QTest::qWaitFor(
                [&] { return Form->MayAct() && !QApplication::activeModalWidget(); }, 60000))
            QFAIL(qPrintable(QStringLiteral("a turn that never ended, after event %1 (%2), seed %3")
                                 .arg(n)
                                 .arg(what)
                                 .arg(seed)));
        QCoreApplication::processEvents();
        if (!firstTile || firstTile->parent() != Form.get()) {
            ++Levels;
            Form->Game().LevelNum == before ? ++Wrong : ++Solved;
            // Every level starts with the keyboard's cursor on its top-left cell and an empty
            // row, whatever keys came during the feedback.
            if (Keys().Cell() != 0 || Form->Game().Answer.count(-1) != Form->Game().Answer.size())
                QFAIL(
                    qPrintable(QStringLiteral("level %1 started with the cursor on %2 and the row "
                                              "%3, after event %4 (%5), seed %6")
                                   .arg(Form->Game().LevelNum)
                                   .arg(Keys().Cell())
                                   .arg(Form->Game().Answer.count(-1))
                                   .arg(n)
                                   .arg(what)
                                   .arg(seed)));
        }
        CheckInvariants();
        if (DeafQuestions > 0 || longestFeedback > 2000)
            QFAIL(qPrintable(QStringLiteral("%1 questions did not hear Escape, a feedback stayed "
                                            "%2 ms, after event %3 (%4), seed %5")
                                 .arg(DeafQuestions)
                                 .arg(longestFeedback)
                                 .arg(n)
                                 .arg(what)
                                 .arg(seed)));
        if (questions != CloseBursts)
            QFAIL(qPrintable(QStringLiteral("%1 questions for %2 bursts of close requests, "
                                            "after event %3 (%4), seed %5")
                                 .arg(questions)
                                 .arg(CloseBursts)
                                 .arg(n)
                                 .arg(what)
                                 .arg(seed)));
        if (n % 10 == 0 && !QTest::currentTestFailed())
            CheckTheNextPressLifts();
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(
                QStringLiteral("after event %1 (%2), seed %3").arg(n).arg(what).arg(seed)));
    }
    for (Qt::MouseButton button : buttons)
        if (Held & button)
            Mouse(QEvent::MouseButtonRelease, button, QPoint(5, 5));
    qInfo("%d levels built: %d solved, %d tried again; %d keys, and %d more during a feedback, "
          "%d bursts of close requests, each asked once; %d about openings",
          Levels, Solved, Wrong, KeyEvents, KeysDuringFeedback, questions, aboutOpenings);
    QVERIFY(Solved > 0 && Wrong > 0);
    Form.reset();
    FlushDeletes();
}

QTEST_MAIN(TortureTest)
#include "tst_torture.moc"
