// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the main window on the offscreen platform: building a level with its eighteen
// tiles, one drag move with the repaint it causes (and how much of the board that repaint
// covers) at zoom 1 and 1.45, entering full screen on a 1920x1080 screen with its new zoom,
// and the CPU time that a ten-second feedback takes. Prints figures; asserts only what must
// hold whatever the machine's speed.
#include "chars.h"
#include "lettertile.h"
#include "programlook.h"
#include "uMain.h"
#include "windowzoom.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryFile>

#include <QPaintEvent>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <qpa/qwindowsysteminterface.h>

#include <sys/resource.h>

namespace {
double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Collects what the board and its tiles paint.
class TPaintSpy : public QObject
{
public:
    QRegion Painted; // in the window's coordinates
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *widget = static_cast<QWidget *>(watched);
            const QRegion region = static_cast<QPaintEvent *>(event)->region();
            Painted += region.translated(widget->mapTo(widget->window(), QPoint(0, 0)));
        }
        return false;
    }
};

// pos is on the board, in logical pixels; the pointer is where the window's zoom puts it.
void Move(TForm1 &form, QPoint pos, Qt::MouseButtons buttons, Qt::MouseButton button,
          QEvent::Type type)
{
    QWindow *window = form.windowHandle();
    const QPoint at = form.Zoom().ToWindow(pos);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, at, window->mapToGlobal(at), buttons, button, type);
}

void ZoomTo(TForm1 &form, qreal zoom)
{
    form.SetZoom(zoom, QSize(999, 742));
    form.resize(form.Zoom().ToWindow(QSize(999, 742)));
    QCoreApplication::processEvents();
}

// The offscreen platform's screen: a classroom's 1920x1080 projector.
QTemporaryFile &ScreenFile()
{
    static QTemporaryFile file;
    return file;
}

// Counts the window's paints.
class TPaintCounter : public QObject
{
public:
    int Paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        Paints += event->type() == QEvent::Paint;
        return false;
    }
};
} // namespace

class BoardBenchmark : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        if (!ScreenFile().open())
            qFatal("no temporary file for the screen");
        ScreenFile().write(
            R"({"screens": [{"name": "projector", "width": 1920, "height": 1080}]})");
        ScreenFile().flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + ScreenFile().fileName().toLocal8Bit());
    }

private slots:
    void initTestCase() { UseProgramFont(); }
    void buildingALevel();
    void oneDragMoveWithItsRepaint_data();
    void oneDragMoveWithItsRepaint();
    void repaintOfADragMoveCoversOnlyTheTile_data();
    void repaintOfADragMoveCoversOnlyTheTile();
    void enteringFullScreenOn1920x1080();
    void cpuWhileIdleAndDuringFeedback();
};

void BoardBenchmark::buildingALevel()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    int level = 1;
    QBENCHMARK
    {
        form.Game().StartLevel(level);
        level = level % 9 + 1;
        // What the level posted (the deletion of the tiles before, updates) is handled as the
        // event loop would handle it, so each build pays for its own.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void BoardBenchmark::oneDragMoveWithItsRepaint_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("zoom 1") << 1.0;
    QTest::newRow("zoom 1.45") << 1.45;
}

void BoardBenchmark::oneDragMoveWithItsRepaint()
{
    QFETCH(qreal, zoom);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ZoomTo(form, zoom);
    TLetterTile *tile = form.Game().CurrentTask()->Letters[2][3].Image;
    const QPoint start = tile->BoardRect().center();
    Move(form, start, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    int step = 0;
    QBENCHMARK
    {
        // Back and forth over the grid, one pixel-row of the pointer at a time.
        const QPoint to = start + QPoint((step % 200) - 100, -(step % 50));
        ++step;
        Move(form, to, Qt::LeftButton, Qt::NoButton, QEvent::MouseMove);
        QCoreApplication::processEvents(); // the repaint that the move asked for
    }
    Move(form, start, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

void BoardBenchmark::repaintOfADragMoveCoversOnlyTheTile_data()
{
    oneDragMoveWithItsRepaint_data();
}

void BoardBenchmark::repaintOfADragMoveCoversOnlyTheTile()
{
    QFETCH(qreal, zoom);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ZoomTo(form, zoom);
    QCoreApplication::processEvents();
    TLetterTile *tile = form.Game().CurrentTask()->Letters[1][1].Image;
    const QPoint start = tile->BoardRect().center();
    Move(form, start, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    QCoreApplication::processEvents();

    TPaintSpy spy;
    form.installEventFilter(&spy);
    for (TLetterTile *t : form.findChildren<TLetterTile *>())
        t->installEventFilter(&spy);
    // The tile's rectangles in the window's pixels.
    const QRect before = tile->geometry();
    Move(form, start + QPoint(37, -21), Qt::LeftButton, Qt::NoButton, QEvent::MouseMove);
    QCoreApplication::processEvents();
    const QRect after = tile->geometry();
    const QRegion allowed = QRegion(before) + after;
    qInfo("tile moved from %d,%d %dx%d to %d,%d; repainted %lld pixels in %d rectangles, the board "
          "has %d",
          before.x(), before.y(), before.width(), before.height(), after.x(), after.y(),
          qlonglong([&] {
              qlonglong area = 0;
              for (const QRect &r : spy.Painted)
                  area += qlonglong(r.width()) * r.height();
              return area;
          }()),
          spy.Painted.rectCount(), form.width() * form.height());
    QVERIFY(!spy.Painted.isEmpty());
    QCOMPARE(spy.Painted.subtracted(allowed), QRegion());
    Move(form, start, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

namespace {
// Times a window going from its normal size to full screen on the 1920x1080 screen, until it
// has painted at the new size: the first time, then the median and the largest of 20 more.
struct TFullScreenTimes
{
    double First = 0, Median = 0, Max = 0;
};

TFullScreenTimes TimeFullScreen(QWidget &window, const std::function<void()> &check)
{
    TPaintCounter paints;
    window.installEventFilter(&paints);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    QCoreApplication::processEvents();
    const QSize normal = window.size();
    QList<double> times;
    for (int i = 0; i < 21; ++i) {
        const int paintsBefore = paints.Paints;
        QElapsedTimer clock;
        clock.start();
        window.showFullScreen();
        while ((window.size() != QSize(1920, 1080) || paints.Paints == paintsBefore) &&
               clock.elapsed() < 5000)
            QCoreApplication::processEvents();
        times << clock.nsecsElapsed() / 1e6;
        check();
        window.showNormal();
        while (window.size() != normal && clock.elapsed() < 10000)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    window.removeEventFilter(&paints);
    TFullScreenTimes result;
    result.First = times.takeFirst();
    std::sort(times.begin(), times.end());
    result.Median = times[times.size() / 2];
    result.Max = times.last();
    return result;
}
} // namespace

void BoardBenchmark::enteringFullScreenOn1920x1080()
{
    // From the normal window at zoom 1 to full screen at 1080 / 742: the window's zoom changes,
    // every control and tile is laid out again and the whole window is painted at its new size.
    // A bare window of the same size pays for the platform's part: a new window buffer.
    TForm1 form;
    form.FollowScreen();
    const TFullScreenTimes times = TimeFullScreen(form, [&form] {
        QCOMPARE(form.size(), QSize(1920, 1080));
        QCOMPARE(form.Zoom().Value(), 1080 / 742.0);
    });
    QCOMPARE(form.Zoom().Value(), 1.0);

    QWidget bare;
    bare.resize(999, 742);
    const TFullScreenTimes bareTimes = TimeFullScreen(bare, [] {});
    QCOMPARE(bare.size(), QSize(999, 742));
    qInfo("entering full screen on 1920x1080, laid out again and repainted: first %.2f ms, then "
          "median %.2f ms, max %.2f ms; a bare window: first %.2f, median %.2f, max %.2f ms",
          times.First, times.Median, times.Max, bareTimes.First, bareTimes.Median, bareTimes.Max);
}

void BoardBenchmark::cpuWhileIdleAndDuringFeedback()
{
    TForm1 form; // the real ten seconds
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();

    QEventLoop idle;
    double cpu = CpuSeconds();
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(10000, &idle, &QEventLoop::quit);
    idle.exec();
    qInfo("idle: %.3f s of CPU in %.1f s, %.2f%%", CpuSeconds() - cpu, clock.elapsed() / 1000.0,
          100.0 * (CpuSeconds() - cpu) / (clock.elapsed() / 1000.0));

    // Fill the row with the right letters; the last drop brings the praise. The first praise of
    // a run also reads its picture; the second finds it read.
    double steadyFrom = 0, steadyTo = 0;
    for (const char *which : {"first feedback of a run", "a later feedback"}) {
        const QString word = form.Game().CurrentWord();
        for (int i = 0; i < CharCount(word); ++i) {
            TLetterTile *tile = nullptr;
            for (TLetterTile *t :
                 form.findChildren<TLetterTile *>(QString(), Qt::FindDirectChildrenOnly))
                if (t->Letter() == CharCopy(word, i + 1, 1))
                    tile = t;
            QVERIFY(tile);
            const QPoint from = tile->BoardRect().center();
            const QPoint to(form.Geometry().CellX(i) + WordHeight / 2, GamePanelDY + 32);
            Move(form, from, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
            Move(form, to, Qt::LeftButton, Qt::NoButton, QEvent::MouseMove);
            if (i + 1 == CharCount(word)) {
                cpu = CpuSeconds();
                clock.restart();
                // The wait itself, from one second in to a second before its end.
                QTimer::singleShot(1000, [&] { steadyFrom = CpuSeconds(); });
                QTimer::singleShot(9000, [&] { steadyTo = CpuSeconds(); });
            }
            Move(form, to, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
        }
        const double seconds = clock.elapsed() / 1000.0;
        qInfo("%s: %.3f s of CPU in %.1f s, %.2f%%; during the wait itself %.2f%%", which,
              CpuSeconds() - cpu, seconds, 100.0 * (CpuSeconds() - cpu) / seconds,
              100.0 * (steadyTo - steadyFrom) / 8.0);
        QVERIFY(seconds >= 9.9);
        QCoreApplication::processEvents();
    }
    QCOMPARE(form.Game().LevelNum, 3);
}

QTEST_MAIN(BoardBenchmark)
#include "bench_board.moc"
