// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards the one way a window's controls are zoomed: every number taken (a text's pixel height,
// a layout's margins and spacing, a fixed width, an icon's size, a place) is set at the zoom from
// its designed value, rounded as the board rounds, never compounded from an earlier zoom; texts
// are read as they show before any is set. Does not look at which controls a window chooses to
// take (its own tests do).
#include "programlook.h"
#include "zoomedcontrols.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest/QTest>

namespace {
// A small window with one of everything that follows a zoom.
struct TWindow
{
    QWidget Window;
    QLabel *Title = new QLabel(QStringLiteral("Заголовок"), &Window);
    QWidget *Panel = new QWidget(&Window);
    QVBoxLayout *PanelLayout = new QVBoxLayout(Panel);
    QLabel *Status = new QLabel(QStringLiteral("Уровень"), Panel);
    QPushButton *Ok = new QPushButton(QStringLiteral("OK"), &Window);

    TWindow()
    {
        QFont font = Title->font();
        font.setPixelSize(25);
        Title->setFont(font);
        Title->setGeometry(10, 7, 101, 33);
        Panel->setGeometry(0, 60, 200, 40);
        PanelLayout->setContentsMargins(2, 3, 4, 5);
        PanelLayout->setSpacing(6);
        PanelLayout->addWidget(Status);
        Status->setFixedWidth(62);
        Ok->setIconSize(QSize(32, 20));
        Ok->setGeometry(111, 7, 50, 33); // touches the title's right edge
    }

    TZoomedControls TakeAll() const
    {
        TZoomedControls controls;
        controls.TakeFont(Title, 25);
        controls.TakeMargins(PanelLayout);
        controls.TakeSpacing(PanelLayout);
        controls.TakeFixedWidth(Status);
        controls.TakeIconSize(Ok);
        controls.TakePlace(Title);
        controls.TakePlace(Ok);
        return controls;
    }
};
} // namespace

class ZoomedControlsTest : public QObject
{
    Q_OBJECT

private slots:
    // The program's face, which a build for Windows carries: the platform there has none of its
    // own to measure texts in.
    void initTestCase() { UseProgramFont(); }
    void everyTakenNumberIsSetAtTheZoom_data();
    void everyTakenNumberIsSetAtTheZoom();
    void zoomingAgainStartsFromTheDesignedNumbers();
    void shownTextsAreZoomedFromWhatTheyShowedBeforeAnyWasSet();
    void everyLayoutInTheWindowIsTakenWithTheSpacingItShows();
};

void ZoomedControlsTest::everyTakenNumberIsSetAtTheZoom_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<int>("titlePixels");
    QTest::addColumn<QRect>("title");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("statusWidth");
    QTest::addColumn<QSize>("iconSize");
    QTest::newRow("as designed") << 1.0 << 25 << QRect(10, 7, 101, 33) << QMargins(2, 3, 4, 5) << 6
                                 << 62 << QSize(32, 20);
    // 111 * 0.75 = 83.25 and 40 * 0.75 = 30: edges, not sizes, are rounded.
    QTest::newRow("three quarters")
        << 0.75 << 19 << QRect(8, 5, 75, 25) << QMargins(2, 2, 3, 4) << 5 << 47 << QSize(24, 15);
    QTest::newRow("half") << 0.5 << 13 << QRect(5, 4, 51, 16) << QMargins(1, 2, 2, 3) << 3 << 31
                          << QSize(16, 10);
    QTest::newRow("twice") << 2.0 << 50 << QRect(20, 14, 202, 66) << QMargins(4, 6, 8, 10) << 12
                           << 124 << QSize(64, 40);
    // A text never vanishes: one pixel high at least.
    QTest::newRow("a hundredth") << 0.01 << 1 << QRect(0, 0, 1, 0) << QMargins(0, 0, 0, 0) << 0 << 1
                                 << QSize(0, 0);
}

void ZoomedControlsTest::everyTakenNumberIsSetAtTheZoom()
{
    QFETCH(qreal, zoom);
    QFETCH(int, titlePixels);
    QFETCH(QRect, title);
    QFETCH(QMargins, margins);
    QFETCH(int, spacing);
    QFETCH(int, statusWidth);
    QFETCH(QSize, iconSize);
    TWindow w;
    w.TakeAll().SetZoom(TZoom(zoom));
    QCOMPARE(w.Title->font().pixelSize(), titlePixels);
    QCOMPARE(w.Title->geometry(), title);
    QCOMPARE(w.PanelLayout->contentsMargins(), margins);
    QCOMPARE(w.PanelLayout->spacing(), spacing);
    QCOMPARE(w.Status->minimumWidth(), statusWidth);
    QCOMPARE(w.Status->maximumWidth(), statusWidth);
    QCOMPARE(w.Ok->iconSize(), iconSize);
    // Controls that touch as designed still touch.
    QCOMPARE(w.Ok->geometry().left(), w.Title->geometry().right() + 1);
}

void ZoomedControlsTest::zoomingAgainStartsFromTheDesignedNumbers()
{
    TWindow w;
    const TZoomedControls controls = w.TakeAll();
    // From what the half set, 0.75 would round 13 to 10 and a margin of 3 to 2 (not 2 and 2),
    // and back at 1 the window would have shrunk.
    controls.SetZoom(TZoom(0.5));
    controls.SetZoom(TZoom(0.75));
    QCOMPARE(w.Title->font().pixelSize(), 19);
    QCOMPARE(w.PanelLayout->contentsMargins(), QMargins(2, 2, 3, 4));
    controls.SetZoom(TZoom(1));
    QCOMPARE(w.Title->font().pixelSize(), 25);
    QCOMPARE(w.Title->geometry(), QRect(10, 7, 101, 33));
    QCOMPARE(w.PanelLayout->contentsMargins(), QMargins(2, 3, 4, 5));
    QCOMPARE(w.PanelLayout->spacing(), 6);
    QCOMPARE(w.Status->width(), 62);
    QCOMPARE(w.Ok->iconSize(), QSize(32, 20));
}

void ZoomedControlsTest::shownTextsAreZoomedFromWhatTheyShowedBeforeAnyWasSet()
{
    TWindow w;
    QFont windowFont = w.Window.font();
    windowFont.setPixelSize(16);
    w.Window.setFont(windowFont);
    // The status inherits the window's 16 pixels; the title keeps its own 25; the button's
    // text is given in points.
    QFont points = w.Ok->font();
    points.setPointSize(15);
    w.Ok->setFont(points);
    const int okPixels = QFontInfo(w.Ok->font()).pixelSize();
    QCOMPARE(QFontInfo(w.Status->font()).pixelSize(), 16);
    TZoomedControls controls;
    controls.TakeShownFonts(&w.Window);
    controls.SetZoom(TZoom(0.5));
    QCOMPARE(QFontInfo(w.Window.font()).pixelSize(), 8);
    // Read after the window's was set, the status would have been taken at 8 and set at 4.
    QCOMPARE(QFontInfo(w.Status->font()).pixelSize(), 8);
    QCOMPARE(QFontInfo(w.Title->font()).pixelSize(), 13);
    QCOMPARE(QFontInfo(w.Ok->font()).pixelSize(), TZoom(0.5).FontPixels(okPixels));
}

void ZoomedControlsTest::everyLayoutInTheWindowIsTakenWithTheSpacingItShows()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(3, 3, 3, 3);
    auto *panel = new QWidget(&window);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(1, 2, 3, 4);
    panelLayout->setSpacing(5);
    layout->addWidget(panel);
    // Not set: the style's, which the window shows as much as one of its own.
    const int styles = layout->spacing();
    QVERIFY(styles > 0);
    TZoomedControls controls;
    controls.TakeLayouts(&window);
    controls.SetZoom(TZoom(2));
    QCOMPARE(layout->contentsMargins(), QMargins(6, 6, 6, 6));
    QCOMPARE(panelLayout->contentsMargins(), QMargins(2, 4, 6, 8));
    QCOMPARE(panelLayout->spacing(), 10);
    QCOMPARE(layout->spacing(), 2 * styles);
}

QTEST_MAIN(ZoomedControlsTest)
#include "tst_zoomedcontrols.moc"
