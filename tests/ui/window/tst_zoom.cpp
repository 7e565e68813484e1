// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards the main window at zooms other than 1, fractional ones below and above it (0.9, the
// 1024x600 screen's 0.775, 1.45, full screen on 1920x1080) and 2: the board's lines stand where
// the zoomed numbers put them and none goes missing, letters keep their exact colours and hard
// edges at the zoomed size, the pictures are scaled from their full sources, every control
// stands at its zoomed place, the status bar covers what lies under it, the praise is drawn in
// its font at the zoom it was given while hidden, and coming back to zoom 1 gives today's window
// pixel for pixel. Registered twice: at pixel ratio 1 and, on top of the
// zoom, at 2, where zoom 1 shows the screen's own doubling and the title is drawn with the
// screen's own pixels. Does not choose zooms (tst_zoomrules, tst_windowzoom do), nor play at them
// (tst_boardplay does).
#include "feedbackwatcher.h"
#include "graphicscolor.h"
#include "imagecompare.h"
#include "laidoutsize.h"
#include "picturebox.h"
#include "programlook.h"
#include "pupilinput.h"
#include "windowfixture.h"
#include "zoomfixture.h"

#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QtTest/QTest>

#include <cmath>

namespace {
// The zoom of full screen on 1920x1080, and the logical width it lays out.
const qreal FullHd = 1080.0 / LaidOutHeight;
constexpr int FullHdWidth = 1319;
// The start-up zoom on a 1024x600 screen under a 25-pixel frame.
const qreal Netbook = 575.0 / LaidOutHeight;

void AddZoomRows(const char *what)
{
    QTest::newRow(qPrintable(QStringLiteral("0.9, %1").arg(what))) << 0.9;
    QTest::newRow(qPrintable(QStringLiteral("1024x600's 0.775, %1").arg(what))) << Netbook;
    QTest::newRow(qPrintable(QStringLiteral("1.45, %1").arg(what))) << 1.45;
    QTest::newRow(qPrintable(QStringLiteral("2, %1").arg(what))) << 2.0;
}
} // namespace

class ZoomTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        UseProgramFont();
        CheckTheScreensPixelRatio();
    }
    void init() { OpenWindow(Form, TestFeedback, nullptr); }
    void cleanup() { Form.reset(); }

    void theBoardLinesStandWhereTheZoomPutsThem_data();
    void theBoardLinesStandWhereTheZoomPutsThem();
    void lettersKeepTheirColoursAndHardEdgesAtTheZoomedSize_data();
    void lettersKeepTheirColoursAndHardEdgesAtTheZoomedSize();
    void picturesAreScaledFromTheirFullSources_data();
    void picturesAreScaledFromTheirFullSources();
    void everyControlStandsAtItsZoomedPlace_data();
    void everyControlStandsAtItsZoomedPlace();
    void theStatusBarCoversThePictureAndATileUnderIt_data();
    void theStatusBarCoversThePictureAndATileUnderIt();
    void thePraiseIsDrawnInItsFontAtTheZoom_data();
    void thePraiseIsDrawnInItsFontAtTheZoom();
    void theTitleIsDrawnWithTheScreensOwnPixelsWhereItIsAtRatioOne();
    void backAtZoomOneTheWindowIsPixelForPixelAsBefore();

private:
    std::unique_ptr<TForm1> Form;
};

void ZoomTest::theBoardLinesStandWhereTheZoomPutsThem_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<int>("W"); // logical width
    QTest::addColumn<QString>("word");
    // At zoom 1 only the screen's pixel ratio scales: at 2, every line at twice its place.
    QTest::newRow("1, four letters") << 1.0 << LaidOutWidth << QStringLiteral("КОЗА");
    QTest::newRow("1, six letters") << 1.0 << LaidOutWidth << QStringLiteral("КОМПАС");
    QTest::newRow("1, 600 wide") << 1.0 << 600 << QStringLiteral("ЗЕБРА");
    QTest::newRow("0.9, four letters") << 0.9 << LaidOutWidth << QStringLiteral("КОЗА");
    QTest::newRow("0.9, six letters") << 0.9 << LaidOutWidth << QStringLiteral("КОМПАС");
    QTest::newRow("1024x600's 0.775, five letters")
        << Netbook << LaidOutWidth << QStringLiteral("ЛИМОН");
    QTest::newRow("the desktop's 0.5, five letters")
        << 0.5 << LaidOutWidth << QStringLiteral("ЗЕБРА");
    QTest::newRow("1.45, five letters") << 1.45 << LaidOutWidth << QStringLiteral("ЗЕБРА");
    QTest::newRow("full screen 1920x1080, wider board")
        << FullHd << FullHdWidth << QStringLiteral("СВИТЕР");
    QTest::newRow("2, six letters") << 2.0 << LaidOutWidth << QStringLiteral("ПЛАТЬЕ");
    QTest::newRow("2, 600 wide") << 2.0 << 600 << QStringLiteral("КОНЬ");
}

void ZoomTest::theBoardLinesStandWhereTheZoomPutsThem()
{
    QFETCH(qreal, zoom);
    QFETCH(int, W);
    QFETCH(QString, word);
    // The board at zoom 1, whose pixels the window tests check against the board's numbers, is
    // the truth; then the same level at the zoom.
    Form->resize(W, LaidOutHeight);
    BuildLevelWithWord(*Form, 1, word);
    FlushDeletes();
    const QImage logical = LogicalImage(*Form);
    ZoomTo(*Form, zoom, QSize(W, LaidOutHeight));
    QCOMPARE(Form->Geometry().GridWidth(), W - 20);
    const QImage device = DeviceImage(*Form);
    const qreal s = DeviceScale(*Form);
    QCOMPARE(device.size(), Form->size() * Form->devicePixelRatioF());
    const bool integer = s == std::floor(s);

    // The answer row and the grid, from just above the row to just below the grid; the tiles
    // are looked at elsewhere.
    const QRect board(0, GamePanelDY - 4, W, GridsDY + GridHeight + 8 - (GamePanelDY - 4));
    QRegion tiles;
    for (TLetterTile *tile : BoardTiles(*Form))
        tiles += tile->BoardRect().adjusted(-1, -1, 1, 1);
    auto isBlack = [](const QImage &image, int x, int y) {
        return image.pixel(x, y) == qRgb(0, 0, 0);
    };

    int lineSamples = 0, missing = 0, stray = 0, grey = 0;
    QString firstFault;
    auto fault = [&firstFault](const QString &what) {
        if (firstFault.isEmpty())
            firstFault = what;
    };
    for (int y = board.top(); y <= board.bottom(); ++y)
        for (int x = board.left(); x <= board.right(); ++x) {
            if (tiles.contains(QPoint(x, y)))
                continue;
            const QRect d = DeviceRectOf(QRect(x, y, 1, 1), s);
            const bool black = isBlack(logical, x, y);
            if (black) {
                // Some device pixel within one of where the zoom puts it is black, and at an
                // integer zoom every device pixel of it.
                ++lineSamples;
                bool found = false, all = true;
                for (int dy = d.top() - 1; dy <= d.bottom() + 1; ++dy)
                    for (int dx = d.left() - 1; dx <= d.right() + 1; ++dx)
                        found |= device.rect().contains(dx, dy) && isBlack(device, dx, dy);
                for (int dy = d.top(); dy <= d.bottom(); ++dy)
                    for (int dx = d.left(); dx <= d.right(); ++dx)
                        all &= isBlack(device, dx, dy);
                if (!found || (integer && !all)) {
                    ++missing;
                    fault(QStringLiteral("logical %1,%2 is not black at device %3,%4")
                              .arg(x)
                              .arg(y)
                              .arg(d.x())
                              .arg(d.y()));
                }
                continue;
            }
            // Away from every line by a logical pixel (at an integer zoom: anywhere off a
            // line), no device pixel is black.
            bool nearLine = false;
            if (!integer)
                for (int ny = y - 1; ny <= y + 1; ++ny)
                    for (int nx = x - 1; nx <= x + 1; ++nx)
                        nearLine |= logical.rect().contains(nx, ny) && isBlack(logical, nx, ny);
            for (int dy = d.top(); dy <= d.bottom(); ++dy)
                for (int dx = d.left(); dx <= d.right(); ++dx) {
                    const QRgb pixel = device.pixel(dx, dy);
                    if (pixel == qRgb(0, 0, 0) && !nearLine) {
                        ++stray;
                        fault(QStringLiteral("device %1,%2 is black; logical %3,%4 is not")
                                  .arg(dx)
                                  .arg(dy)
                                  .arg(x)
                                  .arg(y));
                    } else if (pixel != qRgb(0, 0, 0) && pixel != logical.pixel(x, y) &&
                               pixel != qRgb(255, 255, 255)) {
                        ++grey;
                        fault(QStringLiteral("device %1,%2 is %3")
                                  .arg(dx)
                                  .arg(dy)
                                  .arg(QColor(pixel).name()));
                    }
                }
        }
    QVERIFY(lineSamples > 2000);
    QVERIFY2(missing == 0 && stray == 0 && grey == 0,
             qPrintable(QStringLiteral("%1 missing, %2 stray, %3 grey; first: %4")
                            .arg(missing)
                            .arg(stray)
                            .arg(grey)
                            .arg(firstFault)));

    // Every thin line is there along its whole length, however thin the zoom makes it: the
    // column lines of the grid, in the middle of each row, across.
    const TBoardGeometry g = Form->Geometry();
    for (int c = 1; c < 6; ++c) {
        const int x = g.GridLeft(1) + c * g.CellWidth();
        for (int r = 0; r < GridRowsNum; ++r) {
            const int y = GridsDY + CellHeight * r + 10;
            const QRect d = DeviceRectOf(QRect(x, y, 1, 1), s);
            bool found = false;
            for (int dx = d.left() - 1; dx <= d.right() + 1; ++dx)
                found |= isBlack(device, dx, d.top());
            QVERIFY2(found, qPrintable(QStringLiteral("column line %1 at row %2").arg(c).arg(r)));
        }
    }
}

void ZoomTest::lettersKeepTheirColoursAndHardEdgesAtTheZoomedSize_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<int>("colour"); // index into the letters' colours
    QTest::newRow("1, Ж, magenta") << 1.0 << QStringLiteral("Ж") << 0;
    QTest::newRow("1, Щ, green") << 1.0 << QStringLiteral("Щ") << 1;
    QTest::newRow("1, Ы, blue") << 1.0 << QStringLiteral("Ы") << 3;
    QTest::newRow("1, Й with its breve") << 1.0 << QStringLiteral("Й") << 5;
    QTest::newRow("1, О, round") << 1.0 << QStringLiteral("О") << 7;
    QTest::newRow("0.9, Ж, magenta") << 0.9 << QStringLiteral("Ж") << 0;
    QTest::newRow("0.9, Й with its breve") << 0.9 << QStringLiteral("Й") << 5;
    QTest::newRow("1024x600's 0.775, Ш, cyan") << Netbook << QStringLiteral("Ш") << 6;
    QTest::newRow("the desktop's 0.75, М, blue") << 0.75 << QStringLiteral("М") << 3;
    QTest::newRow("the desktop's 0.5, Ж, red") << 0.5 << QStringLiteral("Ж") << 7;
    QTest::newRow("1.45, Щ, green") << 1.45 << QStringLiteral("Щ") << 1;
    QTest::newRow("1.45, О, red") << 1.45 << QStringLiteral("О") << 7;
    QTest::newRow("full screen 1920x1080, Ю, orange") << FullHd << QStringLiteral("Ю") << 4;
    QTest::newRow("2, Ы, blue") << 2.0 << QStringLiteral("Ы") << 3;
    QTest::newRow("2, Ё, light green") << 2.0 << QStringLiteral("Ё") << 2;
}

void ZoomTest::lettersKeepTheirColoursAndHardEdgesAtTheZoomedSize()
{
    QFETCH(qreal, zoom);
    QFETCH(QString, letter);
    QFETCH(int, colour);
    const QColor letterColour = ToQColor(LetterColors[static_cast<std::size_t>(colour)]);
    const TTileFonts fonts(Form->font());
    const TZoom one;
    TLetterTile atOne(letter, letterColour, fonts, one, Form.get());
    const QImage reference = LogicalImage(atOne);

    ZoomTo(*Form, zoom);
    TLetterTile tile(letter, letterColour, fonts, Form->Zoom(), Form.get());
    tile.MoveOnBoard(QPoint(500, 480)); // below the grid, on the bare window
    tile.show();
    QCOMPARE(tile.BoardSize(), atOne.BoardSize()); // logical, as at zoom 1
    const QImage device = DeviceImage(tile);
    const qreal s = DeviceScale(*Form);

    // Only the glyph is painted, every pixel of it exactly the letter's colour.
    const QColor background = Form->palette().color(QPalette::Window);
    auto glyphOf = [&](const QImage &image, int &count, QRect &box) {
        count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel == letterColour) {
                    ++count;
                    box |= QRect(x, y, 1, 1);
                } else if (pixel != background && pixel.alpha() != 0) {
                    QFAIL(qPrintable(QStringLiteral("a %1 pixel at %2,%3")
                                         .arg(pixel.name(QColor::HexArgb))
                                         .arg(x)
                                         .arg(y)));
                }
            }
    };
    int glyph = 0, glyphAtOne = 0;
    QRect box, boxAtOne;
    glyphOf(reference, glyphAtOne, boxAtOne);
    glyphOf(device, glyph, box);
    QVERIFY(glyphAtOne > 300);

    // Drawn at the zoomed size, not cut: as many pixels as the area grows, and the glyph's box
    // where the zoom puts the box of the letter at zoom 1.
    const double factor = double(glyph) / glyphAtOne / (s * s);
    QVERIFY2(factor > 0.88 && factor < 1.12, qPrintable(QString::number(factor)));
    const QRect expected(
        QPoint(qRound(boxAtOne.left() * s), qRound(boxAtOne.top() * s)),
        QPoint(qRound((boxAtOne.right() + 1) * s) - 1, qRound((boxAtOne.bottom() + 1) * s) - 1));
    for (int edge : {box.left() - expected.left(), box.right() - expected.right(),
                     box.top() - expected.top(), box.bottom() - expected.bottom()})
        QVERIFY2(std::abs(edge) <= 2, qPrintable(QStringLiteral("%1 against %2")
                                                     .arg(QDebug::toString(box))
                                                     .arg(QDebug::toString(expected))));
    QVERIFY(box.right() < device.width() && box.bottom() < device.height());
}

void ZoomTest::picturesAreScaledFromTheirFullSources_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("logical"); // the proportional size in the laid-out box
    for (const char *name : {"HappyImage", "SadImage"}) {
        const QSize logical = QString(name) == "HappyImage" ? QSize(536, 373) : QSize(483, 380);
        QTest::newRow(qPrintable(QStringLiteral("1, %1").arg(name))) << 1.0 << name << logical;
        QTest::newRow(qPrintable(QStringLiteral("0.9, %1").arg(name))) << 0.9 << name << logical;
        QTest::newRow(qPrintable(QStringLiteral("1.45, %1").arg(name))) << 1.45 << name << logical;
        QTest::newRow(qPrintable(QStringLiteral("2, %1").arg(name))) << 2.0 << name << logical;
    }
}

void ZoomTest::picturesAreScaledFromTheirFullSources()
{
    QFETCH(qreal, zoom);
    QFETCH(QString, name);
    QFETCH(QSize, logical);
    ZoomTo(*Form, zoom);
    auto *box = Form->findChild<TPictureBox *>(name);
    box->show();
    const QImage device = DeviceImage(*box);
    const qreal s = DeviceScale(*Form);
    const QSize drawn(qRound(logical.width() * s), qRound(logical.height() * s));
    if (drawn == logical)
        QSKIP("at zoom 1 and pixel ratio 1 the picture is drawn at its logical size");

    // The same as the full picture brought straight to the drawn size, smoothly; a picture made
    // at the logical size and then zoomed, as a bitmap of the window would be, is further off.
    const QImage full(box->source());
    const QColor background = Form->palette().color(QPalette::Window);
    const QImage fromFull =
        InBox(full.scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), device.size(),
              background);
    const QImage fromLogical =
        InBox(full.scaled(logical, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
              device.size(), background);
    const double nearFull = MeanDifference(device, fromFull);
    const double nearLogical = MeanDifference(device, fromLogical);
    QVERIFY2(nearFull < 0.25 && nearLogical > 2 * nearFull,
             qPrintable(QStringLiteral("%1 from the full picture, %2 from the logical size")
                            .arg(nearFull)
                            .arg(nearLogical)));
}

void ZoomTest::everyControlStandsAtItsZoomedPlace_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<int>("W");
    QTest::newRow("0.9") << 0.9 << LaidOutWidth;
    QTest::newRow("1024x600's 0.775") << Netbook << LaidOutWidth;
    QTest::newRow("the desktop's 0.5") << 0.5 << LaidOutWidth;
    QTest::newRow("1.45") << 1.45 << LaidOutWidth;
    QTest::newRow("full screen 1920x1080") << FullHd << FullHdWidth;
    QTest::newRow("2, narrowed to 700") << 2.0 << 700;
}

void ZoomTest::everyControlStandsAtItsZoomedPlace()
{
    QFETCH(qreal, zoom);
    QFETCH(int, W);
    auto *mark = Form->findChild<QLabel *>("Label2");
    const int markWidth = mark->width();
    ZoomTo(*Form, zoom, QSize(W, LaidOutHeight));
    const TZoom z(zoom);
    QCOMPARE(Form->LogicalSize(), QSize(W, LaidOutHeight));
    const struct
    {
        const char *name;
        QRect logical;
    } controls[] = {
        {"Image1", {299, 140, 112, 112}},      {"HappyImage", {462, 372, 536, 380}},
        {"SadImage", {462, 372, 536, 380}},    {"StatusBar1", {0, 713, W, 29}},
        {"MessagePanel", {16, 372, 448, 368}}, {"Label2", {W - 5 - markWidth, -8, markWidth, 35}},
    };
    for (const auto &control : controls)
        QCOMPARE(Form->findChild<QWidget *>(control.name)->geometry(), z.ToWindow(control.logical));
    // The text box keeps its 2-pixel margin inside the panel.
    auto *panel = Form->findChild<QWidget *>("MessagePanel");
    panel->show();
    panel->layout()->activate();
    const int margin = z.ToWindow(2);
    QCOMPARE(Form->findChild<QWidget *>("Memo1")->geometry(),
             panel->rect().adjusted(margin, margin, -margin, -margin));
    QCOMPARE(Form->findChild<QWidget *>("StatusPanel0")->width(), z.ToWindow(350));
    QCOMPARE(Form->findChild<QWidget *>("StatusPanel1")->width(), z.ToWindow(62));

    // The texts are set at their zoomed pixel heights, not enlarged as pictures.
    auto *title = Form->findChild<QLabel *>("Label1");
    QCOMPARE(title->pos(), z.ToWindow(QPoint(30, 0)));
    QCOMPARE(title->font().pixelSize(), qRound(50 * zoom));
    QCOMPARE(mark->font().pixelSize(), qRound(25 * zoom));
    QVERIFY(mark->font().bold());
    QCOMPARE(Form->findChild<QWidget *>("Memo1")->font().pixelSize(), qRound(58 * zoom));
    // The longest title still fits the laid-out width.
    BuildLevelWithWord(*Form, 9, QStringLiteral("КОМПАС"), 2);
    QVERIFY2(title->geometry().right() < z.ToWindow(LaidOutWidth),
             qPrintable(QDebug::toString(title->geometry())));
    QCOMPARE(title->size(), title->sizeHint());
}

void ZoomTest::theStatusBarCoversThePictureAndATileUnderIt_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("1, as laid out") << 1.0;
    AddZoomRows("");
}

void ZoomTest::theStatusBarCoversThePictureAndATileUnderIt()
{
    QFETCH(qreal, zoom);
    ZoomTo(*Form, zoom);
    BuildLevelWithWord(*Form, 1, QStringLiteral("КОЗА"));
    FlushDeletes();
    auto *bar = Form->findChild<QStatusBar *>("StatusBar1");
    const qreal ratio = Form->devicePixelRatioF();
    const QRect barRect(bar->geometry().topLeft() * ratio, bar->size() * ratio);
    const QImage before = DeviceImage(*Form).copy(barRect);

    // The try-again picture, whose box reaches below the window, and a tile dragged down over
    // the bar's top edge at logical y 713.
    auto *sad = Form->findChild<TPictureBox *>("SadImage");
    sad->show();
    TLetterTile *tile = TileAt(*Form, 13);
    QWindow *window = Form->windowHandle();
    const TZoom z = Form->Zoom();
    const QPoint grip =
        tile->BoardPos() + QPoint(tile->BoardSize().width() / 2, tile->BoardSize().height() / 2);
    QTest::mousePress(window, Qt::LeftButton, {}, z.ToWindow(grip));
    const QPoint low = grip + QPoint(0, 700 - tile->BoardPos().y());
    QTest::mouseMove(window, z.ToWindow(low));
    QVERIFY2(std::abs(tile->BoardPos().y() - 700) <= 1,
             qPrintable(QString::number(tile->BoardPos().y())));
    QVERIFY(tile->geometry().intersects(bar->geometry()));
    QVERIFY(sad->geometry().intersects(bar->geometry()));
    const QImage after = DeviceImage(*Form).copy(barRect);
    QTest::mouseRelease(window, Qt::LeftButton, {}, z.ToWindow(low));
    QCOMPARE(after, before);
    QCOMPARE(tile->BoardPos(),
             grip - QPoint(tile->BoardSize().width() / 2, tile->BoardSize().height() / 2));
}

void ZoomTest::thePraiseIsDrawnInItsFontAtTheZoom_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("1, as laid out") << 1.0;
    AddZoomRows("");
}

void ZoomTest::thePraiseIsDrawnInItsFontAtTheZoom()
{
    QFETCH(qreal, zoom);
    // Zoomed while the message is hidden, as a window that starts on a small screen is.
    ZoomTo(*Form, zoom);
    ZebraLevel(*Form);
    auto *memo = Form->findChild<QPlainTextEdit *>("Memo1");
    QImage shown;
    QString text;
    QPalette colours;
    TFeedbackWatcher watcher(*Form);
    watcher.OnFirstSight = [&] {
        shown = DeviceImage(*memo);
        text = memo->toPlainText();
        colours = memo->palette();
    };
    for (int cell : RightTiles(*Form))
        PressByAssistiveTechnology(TileAt(*Form, cell));
    QVERIFY(TurnOver(*Form));
    QVERIFY(watcher.Seen.panelShown);
    QCOMPARE(memo->font().pixelSize(), Form->Zoom().FontPixels(58));

    // The same words in a box like it, given the message's font while on screen.
    QPlainTextEdit reference;
    reference.setAttribute(Qt::WA_DontShowOnScreen);
    reference.setFrameShape(memo->frameShape());
    reference.setVerticalScrollBarPolicy(memo->verticalScrollBarPolicy());
    reference.setHorizontalScrollBarPolicy(memo->horizontalScrollBarPolicy());
    reference.setLineWrapMode(memo->lineWrapMode());
    reference.setReadOnly(true);
    reference.setTextInteractionFlags(memo->textInteractionFlags());
    reference.setPalette(colours);
    reference.resize(memo->size());
    reference.show();
    reference.setFont(memo->font());
    reference.setPlainText(text);
    QCOMPARE(DeviceImage(reference), shown);
}

void ZoomTest::theTitleIsDrawnWithTheScreensOwnPixelsWhereItIsAtRatioOne()
{
    // What a screen of twice the pixels adds to the title, at zoom 1; other zooms set its text at
    // their own pixel height (everyControlStandsAtItsZoomedPlace).
    if (Form->devicePixelRatioF() != 2)
        QSKIP("only on a screen of two device pixels per logical pixel");
    // The longest title.
    BuildLevelWithWord(*Form, 9, QStringLiteral("КОМПАС"), 2);
    const QRect area = Form->findChild<QLabel *>("Label1")->geometry();
    const QImage device = DeviceImage(*Form);
    const QImage logical = LogicalImage(*Form);

    // Ink is the dark text on the light window.
    auto isInk = [](const QColor &c) { return c.lightness() < 128; };
    int ink = 0, inkAtRatioOne = 0, splitBlocks = 0;
    QRect inked, inkedAtRatioOne;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (isInk(logical.pixelColor(x, y))) {
                ++inkAtRatioOne;
                inkedAtRatioOne |= QRect(x, y, 1, 1);
            }
            int inkHere = 0;
            for (int i = 0; i < 4; ++i) {
                const QPoint d(2 * x + i % 2, 2 * y + i / 2);
                if (isInk(device.pixelColor(d))) {
                    ++inkHere;
                    inked |= QRect(d, QSize(1, 1));
                }
            }
            ink += inkHere;
            // A logical pixel half ink, half not: an edge between logical pixels, which a
            // picture made at ratio 1 and enlarged cannot have.
            splitBlocks += inkHere > 0 && inkHere < 4;
        }
    QVERIFY(inkAtRatioOne > 1000);
    const double factor = double(ink) / inkAtRatioOne;
    QVERIFY2(factor > 3.5 && factor < 4.5, qPrintable(QString::number(factor)));
    QVERIFY2(splitBlocks > inkAtRatioOne / 10, qPrintable(QString::number(splitBlocks)));
    // The text runs from and to where it does at ratio 1, give or take a logical pixel.
    const QRect halved(inked.x() / 2, inked.y() / 2, inked.width() / 2, inked.height() / 2);
    for (int edge :
         {halved.left() - inkedAtRatioOne.left(), halved.right() - inkedAtRatioOne.right(),
          halved.top() - inkedAtRatioOne.top(), halved.bottom() - inkedAtRatioOne.bottom()})
        QVERIFY2(std::abs(edge) <= 1, qPrintable(QStringLiteral("%1 at ratio 2 against %2")
                                                     .arg(QDebug::toString(halved))
                                                     .arg(QDebug::toString(inkedAtRatioOne))));
}

void ZoomTest::backAtZoomOneTheWindowIsPixelForPixelAsBefore()
{
    BuildLevelWithWord(*Form, 1, QStringLiteral("СВЕЧА"));
    FlushDeletes();
    const QImage before = DeviceImage(*Form);
    const QPixmap titleBefore = Form->findChild<QLabel *>("Label1")->grab();
    for (qreal zoom : {0.9, 1.45, 2.0, Netbook})
        ZoomTo(*Form, zoom);
    ZoomTo(*Form, 1);
    QCOMPARE(Form->size(), LaidOutSize);
    QCOMPARE(Form->findChild<QLabel *>("Label1")->grab().toImage(), titleBefore.toImage());
    QCOMPARE(DeviceImage(*Form), before);
}

QTEST_MAIN(ZoomTest)
#include "tst_zoom.moc"
