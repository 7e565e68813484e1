// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards how the main window's zoom follows its screen and its state, on two offscreen screens
// (1920x1080, and 1024x600 to its right): the start-up rule, maximised and full screen filling
// the height, F11 in and out, back to the start-up zoom, a resize by the edge keeping the zoom,
// the move to the other screen; F11 during a drag and during a feedback, where the tile lands
// where it was let go and nothing is lost; and dialogs opening whole on their screen. Does not
// look at painting (tst_zoom does).
#include "chars.h"
#include "laidoutsize.h"
#include "picturebox.h"
#include "programlook.h"
#include "wholedialogs.h"
#include "windowfixture.h"
#include "windowzoom.h"
#include "zoomrules.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QScreen>
#include <QTemporaryFile>
#include <QTimer>
#include <QtTest/QTest>
#include <qpa/qwindowsysteminterface.h>

namespace {
constexpr std::chrono::milliseconds Feedback{300};
const QRect MainScreen(0, 0, 1920, 1080);
const QRect SideScreen(1920, 0, 1024, 600);
const QRect SquareScreen(0, 1080, 1280, 1024); // 5:4, below the main screen

// The offscreen platform's screens, written where the platform reads them at start-up.
QTemporaryFile &ScreensFile()
{
    static QTemporaryFile file;
    return file;
}

void SendF11(QWindow *window)
{
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window, type, Qt::Key_F11, Qt::NoModifier);
}

// The normal window's zoom on a screen that holds it: 1, or the desktop's scale below 1.
qreal Desktop()
{
    return TWindowZoom::DesktopScale();
}

QSize NormalSize()
{
    return TZoom(Desktop()).ToWindow(TZoomRules::LaidOutSize);
}

bool IsFilled(const TForm1 &form)
{
    return form.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}
} // namespace

class WindowZoomTest : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        QFile &file = ScreensFile();
        if (!ScreensFile().open())
            qFatal("no temporary file for the screens");
        file.write(R"({"screens": [
            {"name": "main", "x": 0, "y": 0, "width": 1920, "height": 1080},
            {"name": "side", "x": 1920, "y": 0, "width": 1024, "height": 600},
            {"name": "square", "x": 0, "y": 1080, "width": 1280, "height": 1024}]})");
        file.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + file.fileName().toLocal8Bit());
        // Registered again at a desktop scale below 1 (QT_SCALE_FACTOR 0.75 and 0.5), taken
        // over by the zoom as the program does.
        TWindowZoom::TakeDesktopScaleBelowOne();
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void atStartUpTheWindowIsWholeAtZoomOne();
    void maximisedAndFullScreenFillTheHeight_data();
    void maximisedAndFullScreenFillTheHeight();
    void f11SwitchesFullScreenOnAndOff_data();
    void f11SwitchesFullScreenOnAndOff();
    void onAFiveByFourScreenTheLongestTitleFits_data();
    void onAFiveByFourScreenTheLongestTitleFits();
    void aResizeByTheEdgeKeepsTheZoomDownToTheLaidOutSize_data();
    void aResizeByTheEdgeKeepsTheZoomDownToTheLaidOutSize();
    void onTheSmallScreenTheRuleIsAppliedAgain();
    void f11DuringADragLandsTheTileWhereItWasLetGo_data();
    void f11DuringADragLandsTheTileWhereItWasLetGo();
    void f11DuringAFeedbackIsDropped();
    void maximisingDuringAFeedbackZoomsThePanelAndPicture();
    void aDialogOpensWholeOnItsScreen_data();
    void aDialogOpensWholeOnItsScreen();

private:
    void CheckLaidOut();
    void DragFromHomeTo(TLetterTile *tile, QPoint logicalCentre, bool f11On, bool f11Off);

    std::unique_ptr<TForm1> Form;
    TWindowZoom *Zoom = nullptr;
};

void WindowZoomTest::initTestCase()
{
    UseProgramFont();
    QCOMPARE(QGuiApplication::screens().size(), 3);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), MainScreen);
}

void WindowZoomTest::init()
{
    OpenWindow(Form, Feedback, ZebraLevel, [this](TForm1 &form) { Zoom = &form.FollowScreen(); });
}

void WindowZoomTest::cleanup()
{
    Form.reset();
    FlushDeletes();
}

void WindowZoomTest::CheckLaidOut()
{
    // Maximised or full screen, the client area is the laid-out height in logical pixels;
    // normal, the start-up zoom. The logical width follows the client's.
    const qreal zoom = Form->Zoom().Value();
    QCOMPARE(zoom, IsFilled(*Form) ? std::min(Form->height() / qreal(LaidOutHeight),
                                              Form->width() / qreal(LaidOutWidth))
                                   : TZoomRules::Normal(Form->size(), Zoom->StartZoom()));
    QCOMPARE(Form->LogicalSize(), TZoomRules::LogicalSize(Form->size(), zoom));
    // Never narrower or lower than laid out: the longest title and the board always fit.
    QVERIFY(Form->LogicalSize().width() >= LaidOutWidth &&
            Form->LogicalSize().height() >= LaidOutHeight);
    if (IsFilled(*Form))
        QVERIFY(Form->LogicalSize().height() == LaidOutHeight ||
                Form->LogicalSize().width() == LaidOutWidth);
    QCOMPARE(Form->Geometry().GridWidth(), Form->LogicalSize().width() - 20);
    for (TLetterTile *tile : BoardTiles(*Form)) {
        const TCoords cell = NumToCoords(tile->Tag);
        if (!Form->Game().AnswerHas(tile->Tag))
            QCOMPARE(tile->BoardPos(), Form->Geometry().HomePos(cell.r, cell.c, tile->BoardSize()));
        QCOMPARE(tile->geometry(), Form->Zoom().ToWindow(tile->BoardRect()));
    }
}

void WindowZoomTest::atStartUpTheWindowIsWholeAtZoomOne()
{
    // Qt's own scale never stays below 1: the zoom makes it.
    QVERIFY(Form->devicePixelRatioF() >= 1);
    QCOMPARE(Zoom->StartZoom(), Desktop());
    QCOMPARE(Form->Zoom().Value(), Desktop());
    QCOMPARE(Form->size(), NormalSize());
    QCOMPARE(Form->LogicalSize(), LaidOutSize);
    QCOMPARE(Form->pos(), TZoomRules::LaidOutPlace);
    QVERIFY(MainScreen.contains(Form->frameGeometry()));
}

void WindowZoomTest::maximisedAndFullScreenFillTheHeight_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("maximised") << Qt::WindowMaximized;
    QTest::newRow("full screen") << Qt::WindowFullScreen;
}

void WindowZoomTest::maximisedAndFullScreenFillTheHeight()
{
    QFETCH(Qt::WindowState, state);
    const QRect normal = Form->geometry();
    Form->setWindowState(state);
    QTRY_VERIFY(Form->windowState() & state);
    QTRY_VERIFY(Form->height() > LaidOutHeight);
    CheckLaidOut();
    QVERIFY(Form->Zoom().Value() > 1.3);
    if (state == Qt::WindowFullScreen)
        QCOMPARE(Form->geometry(), MainScreen);

    Form->setWindowState(Qt::WindowNoState);
    QTRY_COMPARE(Form->geometry(), normal);
    QCOMPARE(Form->Zoom().Value(), Zoom->StartZoom());
    QCOMPARE(Form->LogicalSize(), LaidOutSize);
    CheckLaidOut();
}

void WindowZoomTest::f11SwitchesFullScreenOnAndOff_data()
{
    QTest::addColumn<bool>("maximisedFirst");
    QTest::newRow("from normal") << false;
    QTest::newRow("from maximised, back to maximised") << true;
}

void WindowZoomTest::f11SwitchesFullScreenOnAndOff()
{
    QFETCH(bool, maximisedFirst);
    if (maximisedFirst) {
        Form->showMaximized();
        QTRY_VERIFY(Form->windowState() & Qt::WindowMaximized);
        QTRY_VERIFY(Form->height() > LaidOutHeight);
    }
    const QSize before = Form->size();
    QTest::keyClick(Form.get(), Qt::Key_F11);
    QTRY_VERIFY(Form->windowState() & Qt::WindowFullScreen);
    QTRY_COMPARE(Form->size(), MainScreen.size());
    QCOMPARE(Form->Zoom().Value(), 1080 / qreal(LaidOutHeight));
    QCOMPARE(Form->LogicalSize(), QSize(1319, LaidOutHeight));
    CheckLaidOut();

    QTest::keyClick(Form.get(), Qt::Key_F11);
    QTRY_VERIFY(!(Form->windowState() & Qt::WindowFullScreen));
    QTRY_COMPARE(Form->size(), before);
    QCOMPARE(bool(Form->windowState() & Qt::WindowMaximized), maximisedFirst);
    if (!maximisedFirst)
        QCOMPARE(Form->Zoom().Value(), Zoom->StartZoom());
    CheckLaidOut();
}

void WindowZoomTest::onAFiveByFourScreenTheLongestTitleFits_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("maximised") << Qt::WindowMaximized;
    QTest::newRow("full screen") << Qt::WindowFullScreen;
}

void WindowZoomTest::onAFiveByFourScreenTheLongestTitleFits()
{
    QFETCH(Qt::WindowState, state);
    Form->move(SquareScreen.topLeft() + QPoint(40, 30));
    QTRY_COMPARE(Form->screen()->geometry(), SquareScreen);
    // The longest title: the ninth level, red.
    BuildLevelWithWord(*Form, 9, QStringLiteral("КОМПАС"), 2);
    FlushDeletes();
    Form->setWindowState(state);
    QTRY_VERIFY(Form->windowState() & state);
    QTRY_COMPARE(Form->frameGeometry().width(), SquareScreen.width());
    // The screen's width decides: the laid-out width, and more than the laid-out height.
    QCOMPARE(Form->Zoom().Value(), Form->width() / qreal(LaidOutWidth));
    QCOMPARE(Form->LogicalSize().width(), LaidOutWidth);
    QVERIFY(Form->LogicalSize().height() > LaidOutHeight);
    CheckLaidOut();

    // The title, "?", the answer row and every letter are whole inside the window, the title
    // clear of "?".
    const QRect window = Form->rect();
    const QRect title = Form->findChild<QWidget *>("Label1")->geometry();
    const QRect mark = Form->findChild<QWidget *>("Label2")->geometry();
    QVERIFY2(title.right() < mark.left(),
             qPrintable(QDebug::toString(title) + " " + QDebug::toString(mark)));
    QVERIFY(window.contains(title));
    QVERIFY(mark.right() <= window.right() && mark.bottom() > 0);
    const TBoardGeometry g = Form->Geometry();
    QVERIFY(window.contains(Form->Zoom().ToWindow(
        QRect(g.FieldX() - 1, GamePanelDY - 1, g.FieldWidth() + 3, WordHeight + 3))));
    const QList<TLetterTile *> tiles = BoardTiles(*Form);
    QCOMPARE(tiles.size(), 18);
    for (TLetterTile *tile : tiles)
        QVERIFY(window.contains(tile->geometry()));
}

void WindowZoomTest::aResizeByTheEdgeKeepsTheZoomDownToTheLaidOutSize_data()
{
    // On the netbook's screen, where the window opens at 0.775 (774x575, or smaller at a desktop
    // scale below that); sizes as parts of that size.
    QTest::addColumn<QSizeF>("part");
    QTest::addColumn<bool>("zoomKept");
    QTest::newRow("wider and higher: the grid widens") << QSizeF(1.3, 1.2) << true;
    QTest::newRow("narrower: the zoom follows the width") << QSizeF(0.9, 1) << false;
    QTest::newRow("lower: the zoom follows the height") << QSizeF(1, 0.7) << false;
    // 579x392 of 999x742.
    QTest::newRow("openbox's corner grip, as far as it went") << QSizeF(0.58, 0.53) << false;
    QTest::newRow("1x1: the smallest window") << QSizeF(0, 0) << false;
}

void WindowZoomTest::aResizeByTheEdgeKeepsTheZoomDownToTheLaidOutSize()
{
    QFETCH(QSizeF, part);
    QFETCH(bool, zoomKept);
    // The longest title.
    BuildLevelWithWord(*Form, 9, QStringLiteral("КОМПАС"), 2);
    FlushDeletes();
    Zoom->Fit(QRect(0, 0, 1024, 600), QPoint(0, 0));
    const qreal start = Form->Zoom().Value();
    QVERIFY(start < 1);
    QCOMPARE(Form->LogicalSize(), LaidOutSize);
    const QSize size =
        QSize(qRound(Form->width() * part.width()), qRound(Form->height() * part.height()))
            .expandedTo(QSize(1, 1));
    // At a desktop scale of 0.5 the window opens at its smallest already.
    const bool smallest = Form->size() == TZoomRules::SmallestClient();
    Form->resize(size);
    QCOMPARE(Form->size(), size.expandedTo(TZoomRules::SmallestClient()));
    QCOMPARE(Form->Zoom().Value() == start, zoomKept || smallest);
    QVERIFY(Form->Zoom().Value() <= start);
    CheckLaidOut();
    // Nothing a pupil needs is cut off: the title left of "?", the grid above the status bar,
    // the pictures and the message inside the window.
    const QRect window = Form->rect();
    const auto *title = Form->findChild<QWidget *>("Label1");
    const auto *mark = Form->findChild<QWidget *>("Label2");
    QVERIFY2(
        title->geometry().right() < mark->geometry().left(),
        qPrintable(QDebug::toString(title->geometry()) + " " + QDebug::toString(mark->geometry())));
    QVERIFY(mark->geometry().right() <= window.right() && mark->geometry().bottom() > 0);
    const QRect grid = Form->Zoom().ToWindow(
        QRect(GamePanelDX, GridsDY, Form->Geometry().GridWidth(), GridHeight));
    QVERIFY(grid.bottom() < Form->findChild<QWidget *>("StatusBar1")->geometry().top());
    // The pictures reach 10 pixels below the laid-out client area, under the status bar: whole
    // down to there.
    const QRect laidOut(0, 0, window.width(), Form->Zoom().ToWindow(LaidOutHeight));
    for (const char *name : {"HappyImage", "SadImage", "MessagePanel"})
        QVERIFY2(window.contains(Form->findChild<QWidget *>(name)->geometry() & laidOut), name);
}

void WindowZoomTest::onTheSmallScreenTheRuleIsAppliedAgain()
{
    QScreen *side = QGuiApplication::screens().at(1);
    QCOMPARE(side->geometry(), SideScreen);
    Form->move(SideScreen.topLeft() + QPoint(40, 30));
    QTRY_COMPARE(Form->screen(), side);
    // 1024x600 holds no client of the laid-out height: the largest zoom that fits, whole on the
    // screen.
    const QMargins frame = Form->windowHandle()->frameMargins();
    const qreal zoom =
        std::min(Desktop(), qreal(600 - frame.top() - frame.bottom()) / LaidOutHeight);
    QTRY_COMPARE(Zoom->StartZoom(), zoom);
    QCOMPARE(Form->Zoom().Value(), zoom);
    QCOMPARE(Form->LogicalSize(), LaidOutSize);
    QCOMPARE(Form->size(), TZoom(zoom).ToWindow(LaidOutSize));
    QTRY_VERIFY2(SideScreen.contains(Form->frameGeometry()),
                 qPrintable(QDebug::toString(Form->frameGeometry())));
    CheckLaidOut();

    // Back on the large screen, zoom 1 again.
    Form->move(QPoint(300, 100));
    QTRY_COMPARE(Form->screen(), QGuiApplication::primaryScreen());
    QTRY_COMPARE(Form->Zoom().Value(), Desktop());
    QCOMPARE(Form->size(), NormalSize());
    QVERIFY(MainScreen.contains(Form->frameGeometry()));
}

void WindowZoomTest::f11DuringADragLandsTheTileWhereItWasLetGo_data()
{
    QTest::addColumn<bool>("in");  // F11 into full screen during the drag
    QTest::addColumn<bool>("out"); // and out again before the drop
    QTest::addColumn<bool>("intoSlot");
    QTest::newRow("in, dropped into a slot") << true << false << true;
    QTest::newRow("in, dropped on the grid") << true << false << false;
    QTest::newRow("in and out, dropped into a slot") << true << true << true;
}

void WindowZoomTest::f11DuringADragLandsTheTileWhereItWasLetGo()
{
    QFETCH(bool, in);
    QFETCH(bool, out);
    QFETCH(bool, intoSlot);
    QWindow *window = Form->windowHandle();
    TLetterTile *tile = TileAt(*Form, 8);
    const int tag = tile->Tag;
    const QPoint grip(tile->BoardSize().width() / 2, tile->BoardSize().height() / 2);
    auto pointer = [&](QPoint logical) { return Form->Zoom().ToWindow(logical); };

    QTest::mousePress(window, Qt::LeftButton, {}, pointer(tile->BoardPos() + grip));
    QTest::mouseMove(window, pointer(tile->BoardPos() + grip + QPoint(20, -20)));
    if (in) {
        SendF11(window);
        QTRY_VERIFY(Form->windowState() & Qt::WindowFullScreen);
        QTRY_COMPARE(Form->size(), MainScreen.size());
    }
    if (out) {
        SendF11(window);
        QTRY_VERIFY(!(Form->windowState() & Qt::WindowFullScreen));
        QTRY_COMPARE(Form->size(), NormalSize());
    }
    // The pointer goes on in the window as it is now; the tile follows it.
    QVERIFY(Form->Game().MPressed());
    const QPoint target = intoSlot ? SlotCentre(*Form, 1) : QPoint(600, 420);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(window, pointer(target + QPoint(0, 40 * (4 - step))));
    QVERIFY2((tile->BoardPos() + grip - target).manhattanLength() <= 2,
             qPrintable(QDebug::toString(tile->BoardPos())));
    QTest::mouseRelease(window, Qt::LeftButton, {}, pointer(target));

    const TCoords cell = NumToCoords(tag);
    QCOMPARE(tile->BoardPos(), intoSlot
                                   ? Form->Geometry().SnapPos(1, tile->BoardSize().width())
                                   : Form->Geometry().HomePos(cell.r, cell.c, tile->BoardSize()));
    QCOMPARE(Form->Game().Answer,
             intoSlot ? QVector<int>({-1, tag, -1, -1, -1}) : QVector<int>({-1, -1, -1, -1, -1}));
    QCOMPARE(BoardTiles(*Form).size(), 18);
    CheckLaidOut();
}

void WindowZoomTest::f11DuringAFeedbackIsDropped()
{
    const QVector<int> right = RightTiles(*Form);
    QWindow *window = Form->windowHandle();
    auto dropInto = [&](int slot) {
        TLetterTile *tile = TileAt(*Form, right[slot]);
        const QPoint from = tile->BoardPos() +
                            QPoint(tile->BoardSize().width() / 2, tile->BoardSize().height() / 2);
        const TZoom z = Form->Zoom();
        QTest::mousePress(window, Qt::LeftButton, {}, z.ToWindow(from));
        QTest::mouseMove(window, z.ToWindow(SlotCentre(*Form, slot)));
        QTest::mouseRelease(window, Qt::LeftButton, {}, z.ToWindow(SlotCentre(*Form, slot)));
    };
    for (int slot = 0; slot + 1 < right.size(); ++slot)
        dropInto(slot);

    // F11 pressed as soon as the praise is up, and again a moment later.
    bool fullScreenDuringFeedback = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        if (Form->findChild<QWidget *>("MessagePanel")->isVisible())
            fullScreenDuringFeedback |= bool(Form->windowState() & Qt::WindowFullScreen);
    });
    watch.start(5);
    QTimer::singleShot(50, this, [&] {
        SendF11(window);
        SendF11(window);
        SendF11(window);
    });
    QElapsedTimer clock;
    clock.start();
    dropInto(right.size() - 1);
    QVERIFY(TurnOver(*Form));
    const qint64 took = clock.elapsed();
    QVERIFY2(took >= Feedback.count() && took < Feedback.count() + 250,
             qPrintable(QString::number(took)));
    QVERIFY(!fullScreenDuringFeedback);
    QCOMPARE(Form->Game().LevelNum, 2);
    // They were meant for the board that went away: the next level comes as the window was.
    QTest::qWait(100);
    QVERIFY(!(Form->windowState() & Qt::WindowFullScreen));
    FlushDeletes();
    QCOMPARE(BoardTiles(*Form).size(), 18);
    QCOMPARE(Form->Game().Answer, QVector<int>(CharCount(Form->Game().CurrentWord()), -1));
    CheckLaidOut();
}

void WindowZoomTest::maximisingDuringAFeedbackZoomsThePanelAndPicture()
{
    const QVector<int> right = RightTiles(*Form);
    QWindow *window = Form->windowHandle();
    for (int slot = 0; slot < right.size(); ++slot) {
        TLetterTile *tile = TileAt(*Form, right[slot]);
        const QPoint from = tile->BoardPos() +
                            QPoint(tile->BoardSize().width() / 2, tile->BoardSize().height() / 2);
        const TZoom atStart = Form->Zoom();
        QTest::mousePress(window, Qt::LeftButton, {}, atStart.ToWindow(from));
        QTest::mouseMove(window, atStart.ToWindow(SlotCentre(*Form, slot)));
        if (slot + 1 == right.size()) {
            // The window manager's maximise button is no input of the game's: it is seen at once.
            QTimer::singleShot(50, this, [&] {
                Form->setWindowState(Qt::WindowMaximized);
                QTRY_VERIFY(Form->height() > LaidOutHeight);
                const TZoom z = Form->Zoom();
                QCOMPARE(Form->findChild<QWidget *>("MessagePanel")->geometry(),
                         z.ToWindow(QRect(16, 372, 448, 368)));
                auto *happy = Form->findChild<TPictureBox *>("HappyImage");
                QVERIFY(happy->isVisible());
                QCOMPARE(happy->geometry(), z.ToWindow(QRect(462, 372, 536, 380)));
                QCOMPARE(Form->LogicalSize().height(), LaidOutHeight);
            });
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, atStart.ToWindow(SlotCentre(*Form, slot)));
    }
    QVERIFY(TurnOver(*Form));
    QVERIFY(IsFilled(*Form));
    QCOMPARE(Form->Game().LevelNum, 2);
    CheckLaidOut();
}

void WindowZoomTest::aDialogOpensWholeOnItsScreen_data()
{
    QTest::addColumn<QRect>("asked"); // where the dialog's client area is put before it opens
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<bool>("stays");
    QTest::newRow("the about window's place: stays")
        << QRect(271, 143, 518, 398) << MainScreen << true;
    QTest::newRow("off the right and the bottom")
        << QRect(1700, 900, 518, 398) << MainScreen << false;
    QTest::newRow("above the top-left corner") << QRect(-200, -50, 518, 398) << MainScreen << false;
    QTest::newRow("on the small screen, reaching below it")
        << QRect(2000, 400, 518, 398) << SideScreen << false;
}

void WindowZoomTest::aDialogOpensWholeOnItsScreen()
{
    QFETCH(QRect, asked);
    QFETCH(QRect, screen);
    QFETCH(bool, stays);
    QDialog dialog(Form.get());
    TWholeDialogs::Keep(&dialog);
    dialog.setGeometry(asked);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTRY_VERIFY2(screen.contains(dialog.frameGeometry()),
                 qPrintable(QDebug::toString(dialog.frameGeometry())));
    QCOMPARE(dialog.size(), asked.size());
    if (stays)
        QCOMPARE(dialog.geometry(), asked);
    else
        QVERIFY(dialog.frameGeometry().left() == screen.left() ||
                dialog.frameGeometry().top() == screen.top() ||
                dialog.frameGeometry().right() == screen.right() ||
                dialog.frameGeometry().bottom() == screen.bottom());
}

QTEST_MAIN(WindowZoomTest)
#include "tst_windowzoom.moc"
