// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards the rules that choose the main window's zoom and place from a screen: at start-up zoom
// 1 where the whole window fits, moved just enough to be whole, else the largest zoom that
// fits, centred; maximised or full screen the largest zoom at which the laid-out size fits; the
// logical size a client area shows; the normal window made smaller than laid out following it
// down; which margins are a window manager's frame; and how a frame is moved whole onto a screen.
// Does not look at a window.
#include "laidoutsize.h"
#include "zoom.h"
#include "zoomrules.h"

#include <QtTest/QTest>

namespace {
// The frame openbox gives a window: 1 pixel at the sides, a 20-pixel title bar, 5 at the bottom.
const QMargins Openbox(1, 20, 1, 5);
} // namespace

class ZoomRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void startUpFitsTheWholeWindowOnTheScreen_data();
    void startUpFitsTheWholeWindowOnTheScreen();
    void filledWindowsShowTheWholeLaidOutSize_data();
    void filledWindowsShowTheWholeLaidOutSize();
    void logicalSizePrefersTheLaidOutSize_data();
    void logicalSizePrefersTheLaidOutSize();
    void aSmallerNormalWindowZoomsDown_data();
    void aSmallerNormalWindowZoomsDown();
    void onlyAWindowManagersFrameIsAFrame_data();
    void onlyAWindowManagersFrameIsAFrame();
    void aFrameIsMovedJustEnoughToBeWhole_data();
    void aFrameIsMovedJustEnoughToBeWhole();
    void zoomMapsEdgesSoThatNeighboursStayNeighbours();
};

void ZoomRulesTest::startUpFitsTheWholeWindowOnTheScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("place"); // where the frame would go
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QPoint>("framePos");
    QTest::addColumn<qreal>("largest"); // the desktop's own scale below 1, else 1
    const QPoint laidOut = TZoomRules::LaidOutPlace;
    QTest::newRow("1920x1080: as laid out") << QRect(0, 0, 1920, 1080) << Openbox << laidOut << 1.0
                                            << LaidOutSize << QPoint(216, 71) << 1.0;
    QTest::newRow("1366x768: zoom 1, moved up just enough")
        << QRect(0, 0, 1366, 768) << Openbox << laidOut << 1.0 << LaidOutSize << QPoint(216, 1)
        << 1.0;
    QTest::newRow("1024x768: zoom 1, moved left and up")
        << QRect(0, 0, 1024, 768) << Openbox << laidOut << 1.0 << LaidOutSize << QPoint(23, 1)
        << 1.0;
    QTest::newRow("1280x800: moved up") << QRect(0, 0, 1280, 800) << Openbox << laidOut << 1.0
                                        << LaidOutSize << QPoint(216, 33) << 1.0;
    QTest::newRow("the frame not known yet: client alone fits")
        << QRect(0, 0, 1366, 768) << QMargins() << laidOut << 1.0 << LaidOutSize << QPoint(216, 26)
        << 1.0;
    QTest::newRow("exactly the room: zoom 1") << QRect(0, 0, 1001, 767) << Openbox << laidOut << 1.0
                                              << LaidOutSize << QPoint(0, 0) << 1.0;
    QTest::newRow("1366x768 with a 32-pixel panel: height decides, centred")
        << QRect(0, 0, 1366, 736) << Openbox << laidOut << 711.0 / LaidOutHeight << QSize(957, 711)
        << QPoint(203, 0) << 1.0;
    QTest::newRow("1024x600 netbook")
        << QRect(0, 0, 1024, 600) << Openbox << laidOut << 575.0 / LaidOutHeight << QSize(774, 575)
        << QPoint(124, 0) << 1.0;
    QTest::newRow("a panel on top: centred below it")
        << QRect(0, 28, 1280, 692) << Openbox << laidOut << 667.0 / LaidOutHeight << QSize(898, 667)
        << QPoint(190, 28) << 1.0;
    QTest::newRow("portrait 768x1366: width decides")
        << QRect(0, 0, 768, 1366) << Openbox << laidOut << 766.0 / LaidOutWidth << QSize(766, 569)
        << QPoint(0, 386) << 1.0;
    QTest::newRow("a second screen to the right: onto it")
        << QRect(1920, 0, 1920, 1080) << Openbox << laidOut << 1.0 << LaidOutSize
        << QPoint(1920, 71) << 1.0;
    QTest::newRow("a second screen, arrived at from its left part")
        << QRect(1920, 0, 1280, 800) << Openbox << QPoint(2500, 100) << 1.0 << LaidOutSize
        << QPoint(2199, 33) << 1.0;
    QTest::newRow("tiny: the smallest zoom, from the top-left corner")
        << QRect(0, 0, 200, 150) << Openbox << laidOut << TZoomRules::SmallestZoom
        << QSize(250, 186) << QPoint(0, 0) << 1.0;
    // The desktop asks for three quarters of the size (QT_SCALE_FACTOR=0.75): never larger.
    QTest::newRow("1366x768 at the desktop's 0.75")
        << QRect(0, 0, 1366, 768) << Openbox << laidOut << 0.75 << QSize(749, 557)
        << QPoint(216, 71) << 0.75;
    QTest::newRow("1024x600 at the desktop's 0.75: moved up")
        << QRect(0, 0, 1024, 600) << Openbox << laidOut << 0.75 << QSize(749, 557)
        << QPoint(216, 18) << 0.75;
    QTest::newRow("800x480 at the desktop's 0.75: smaller still to fit")
        << QRect(0, 0, 800, 480) << Openbox << laidOut << 455.0 / LaidOutHeight << QSize(613, 455)
        << QPoint(92, 0) << 0.75;
}

void ZoomRulesTest::startUpFitsTheWholeWindowOnTheScreen()
{
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(QPoint, place);
    QFETCH(qreal, zoom);
    QFETCH(QSize, client);
    QFETCH(QPoint, framePos);
    QFETCH(qreal, largest);
    const TZoomRules::TPlacement placement = TZoomRules::Fit(available, frame, place, largest);
    QCOMPARE(placement.Zoom, zoom);
    QCOMPARE(placement.Client, client);
    QCOMPARE(placement.FramePos, framePos);
    // Whole on the area wherever it can be, and the laid-out board at that zoom.
    const QRect whole(placement.FramePos, placement.Client.grownBy(frame));
    if (placement.Zoom > TZoomRules::SmallestZoom)
        QVERIFY(available.contains(whole));
    QCOMPARE(TZoomRules::LogicalSize(placement.Client, placement.Zoom), TZoomRules::LaidOutSize);
}

void ZoomRulesTest::filledWindowsShowTheWholeLaidOutSize_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<QSize>("logical");
    QTest::newRow("full screen 1920x1080")
        << QSize(1920, 1080) << 1080.0 / LaidOutHeight << QSize(1319, LaidOutHeight);
    QTest::newRow("maximised on 1920x1080 under openbox")
        << QSize(1920, 1055) << 1055.0 / LaidOutHeight << QSize(1350, LaidOutHeight);
    QTest::newRow("full screen 1366x768")
        << QSize(1366, 768) << 768.0 / LaidOutHeight << QSize(1320, LaidOutHeight);
    QTest::newRow("maximised 1024x768: just under zoom 1")
        << QSize(1024, 743) << 743.0 / LaidOutHeight << QSize(1023, LaidOutHeight);
    QTest::newRow("full screen 3840x2160")
        << QSize(3840, 2160) << 2160.0 / LaidOutHeight << QSize(1319, LaidOutHeight);
    QTest::newRow("twice the laid-out size: zoom 2") << QSize(1998, 1484) << 2.0 << LaidOutSize;
    QTest::newRow("maximised 1024x600: below 1")
        << QSize(1024, 575) << 575.0 / LaidOutHeight << QSize(1321, LaidOutHeight);
    // A 5:4 screen is too narrow to fill its height: the laid-out width fills its width, and
    // the board keeps the room below it.
    QTest::newRow("full screen 1280x1024 (5:4): width decides")
        << QSize(1280, 1024) << 1280.0 / LaidOutWidth << QSize(LaidOutWidth, 799);
    QTest::newRow("maximised on 1280x1024 under openbox: width decides")
        << QSize(1280, 999) << 1280.0 / LaidOutWidth << QSize(LaidOutWidth, 780);
    QTest::newRow("full screen 1024x768 (4:3): width decides")
        << QSize(1024, 768) << 1024.0 / LaidOutWidth << QSize(LaidOutWidth, 749);
}

void ZoomRulesTest::filledWindowsShowTheWholeLaidOutSize()
{
    QFETCH(QSize, client);
    QFETCH(qreal, zoom);
    QFETCH(QSize, logical);
    QCOMPARE(TZoomRules::Filled(client), zoom);
    QCOMPARE(TZoomRules::LogicalSize(client, zoom), logical);
    // The laid-out size fits the client area, its height or its width exactly.
    const QSize laidOut = TZoom(zoom).ToWindow(TZoomRules::LaidOutSize);
    QVERIFY(laidOut.width() <= client.width() && laidOut.height() <= client.height());
    QVERIFY(laidOut.width() == client.width() || laidOut.height() == client.height());
    QVERIFY(logical.width() >= LaidOutWidth && logical.height() >= LaidOutHeight);
}

void ZoomRulesTest::logicalSizePrefersTheLaidOutSize_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<QSize>("logical");
    // At 0.6, 998 and 999 logical pixels are both 599 window pixels.
    QTest::newRow("0.6: the laid-out size, not 998") << QSize(599, 445) << 0.6 << LaidOutSize;
    QTest::newRow("0.6, a pixel wider: the nearest")
        << QSize(600, 445) << 0.6 << QSize(1000, LaidOutHeight);
    QTest::newRow("zoom 1 as it stands") << QSize(640, 480) << 1.0 << QSize(640, 480);
    QTest::newRow("1.45, resized by its edge") << QSize(1000, 800) << 1.45 << QSize(690, 552);
}

void ZoomRulesTest::logicalSizePrefersTheLaidOutSize()
{
    QFETCH(QSize, client);
    QFETCH(qreal, zoom);
    QFETCH(QSize, logical);
    QCOMPARE(TZoomRules::LogicalSize(client, zoom), logical);
}

void ZoomRulesTest::aSmallerNormalWindowZoomsDown_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<qreal>("start");
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<QSize>("logical");
    QTest::newRow("as laid out") << LaidOutSize << 1.0 << 1.0 << LaidOutSize;
    QTest::newRow("wider: the grid widens")
        << QSize(1200, LaidOutHeight) << 1.0 << 1.0 << QSize(1200, LaidOutHeight);
    QTest::newRow("narrower: width decides")
        << QSize(600, LaidOutHeight) << 1.0 << 600.0 / LaidOutWidth << QSize(LaidOutWidth, 1235);
    QTest::newRow("lower: height decides")
        << QSize(LaidOutWidth, 500) << 1.0 << 500.0 / LaidOutHeight << QSize(1483, LaidOutHeight);
    QTest::newRow("openbox's corner grip, seen at 579x392")
        << QSize(579, 392) << 1.0 << 392.0 / LaidOutHeight << QSize(1096, LaidOutHeight);
    QTest::newRow("the netbook's 0.775, as laid out")
        << QSize(774, 575) << 575.0 / LaidOutHeight << 575.0 / LaidOutHeight << LaidOutSize;
    QTest::newRow("the netbook's 0.775, a pixel lower")
        << QSize(774, 574) << 575.0 / LaidOutHeight << 574.0 / LaidOutHeight
        << QSize(1001, LaidOutHeight);
    QTest::newRow("the desktop's 0.75, wider")
        << QSize(900, 557) << 0.75 << 0.75 << QSize(1200, LaidOutHeight);
    QTest::newRow("smaller than the smallest zoom")
        << QSize(100, 80) << 1.0 << TZoomRules::SmallestZoom << QSize(400, 320);
}

void ZoomRulesTest::aSmallerNormalWindowZoomsDown()
{
    QFETCH(QSize, client);
    QFETCH(qreal, start);
    QFETCH(qreal, zoom);
    QFETCH(QSize, logical);
    QCOMPARE(TZoomRules::Normal(client, start), zoom);
    QCOMPARE(TZoomRules::LogicalSize(client, zoom), logical);
    // Down to the smallest client, the whole laid-out board is in the window.
    if (client.width() >= TZoomRules::SmallestClient().width() &&
        client.height() >= TZoomRules::SmallestClient().height())
        QVERIFY(logical.width() >= LaidOutWidth && logical.height() >= LaidOutHeight);
}

void ZoomRulesTest::onlyAWindowManagersFrameIsAFrame_data()
{
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<bool>("frame");
    QTest::newRow("openbox") << Openbox << true;
    QTest::newRow("a border alone") << QMargins(4, 4, 4, 4) << true;
    QTest::newRow("no window manager, at rest") << QMargins() << false;
    // Qt on X11 without a window manager: the window's size on the server less the size Qt last
    // heard of, while resizes follow each other. Taken for a frame, it made the start-up rule
    // zoom the window down to fit it.
    QTest::newRow("no window manager, mid-resize: larger") << QMargins(0, 0, 700, 282) << false;
    QTest::newRow("no window manager, mid-resize: smaller") << QMargins(0, 0, -400, -300) << false;
    QTest::newRow("a frame in passing, inside out") << QMargins(-1, 20, 1, 5) << false;
}

void ZoomRulesTest::onlyAWindowManagersFrameIsAFrame()
{
    QFETCH(QMargins, margins);
    QFETCH(bool, frame);
    QCOMPARE(TZoomRules::IsFrame(margins), frame);
}

void ZoomRulesTest::aFrameIsMovedJustEnoughToBeWhole_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("pos");
    const QRect screen(0, 0, 1024, 768);
    QTest::newRow("whole: stays") << QRect(10, 20, 500, 400) << screen << QPoint(10, 20);
    QTest::newRow("off the right") << QRect(700, 20, 500, 400) << screen << QPoint(524, 20);
    QTest::newRow("off the bottom") << QRect(10, 500, 500, 400) << screen << QPoint(10, 368);
    QTest::newRow("off the top-left") << QRect(-30, -5, 500, 400) << screen << QPoint(0, 0);
    QTest::newRow("larger than the area") << QRect(100, 100, 1100, 800) << screen << QPoint(0, 0);
    QTest::newRow("below a top panel")
        << QRect(10, 0, 500, 400) << QRect(0, 28, 1024, 740) << QPoint(10, 28);
}

void ZoomRulesTest::aFrameIsMovedJustEnoughToBeWhole()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, pos);
    QCOMPARE(TZoomRules::MovedWhole(frame, available), pos);
}

void ZoomRulesTest::zoomMapsEdgesSoThatNeighboursStayNeighbours()
{
    // The grid's cells, side by side at 163 logical pixels, stay side by side at 1.45: the right
    // edge of each is the left edge of the next.
    const TZoom zoom(1.45);
    for (int c = 0; c < 5; ++c) {
        const QRect cell = zoom.ToWindow(QRect(10 + 163 * c, 170, 163, 100));
        const QRect next = zoom.ToWindow(QRect(10 + 163 * (c + 1), 170, 163, 100));
        QCOMPARE(cell.right() + 1, next.left());
    }
    QCOMPARE(zoom.ToWindow(QRect(10, 170, 979, 300)), QRect(15, 247, 1419, 435));
    QCOMPARE(zoom.ToLogical(QPointF(15, 247)), QPoint(10, 170));
    QCOMPARE(TZoom(0.5).FontPixels(1), 1);
}

QTEST_GUILESS_MAIN(ZoomRulesTest)
#include "tst_zoomrules.moc"
