// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the main window on the offscreen platform: building a level with its eighteen
// tiles, one drag move with the repaint it causes (and how much of the board that repaint
// covers), and the CPU time that a ten-second feedback takes. Prints figures; asserts only
// what must hold whatever the machine's speed.
#include "chars.h"
#include "lettertile.h"
#include "programlook.h"
#include "uMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTimer>
#include <QtTest/QTest>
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

void Move(TForm1 &form, QPoint pos, Qt::MouseButtons buttons, Qt::MouseButton button,
          QEvent::Type type)
{
    QWindow *window = form.windowHandle();
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, pos, window->mapToGlobal(pos), buttons, button, type);
}
} // namespace

class BoardBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseProgramFont(); }
    void buildingALevel();
    void oneDragMoveWithItsRepaint();
    void repaintOfADragMoveCoversOnlyTheTile();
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

void BoardBenchmark::oneDragMoveWithItsRepaint()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TLetterTile *tile = form.Game().CurrentTask()->Letters[2][3].Image;
    const QPoint start = tile->geometry().center();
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

void BoardBenchmark::repaintOfADragMoveCoversOnlyTheTile()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    TLetterTile *tile = form.Game().CurrentTask()->Letters[1][1].Image;
    const QPoint start = tile->geometry().center();
    Move(form, start, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    QCoreApplication::processEvents();

    TPaintSpy spy;
    form.installEventFilter(&spy);
    for (TLetterTile *t : form.findChildren<TLetterTile *>())
        t->installEventFilter(&spy);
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
            const QPoint from = tile->geometry().center();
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
