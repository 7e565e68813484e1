// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Guards the window on a screen of two device pixels per logical pixel: it keeps its logical
// numbers and is drawn at full resolution, lines in place, letters unsmoothed, the title and the
// pictures sharp; a tile follows a pointer or a finger. Does not guard ratio 1 on its own.
#include "chars.h"
#include "graphicscolor.h"
#include "imagecompare.h"
#include "picturebox.h"
#include "programlook.h"
#include "windowfixture.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QtTest/QTest>

#include <cmath>

namespace {
// Must agree with the scale factor set in initMain. The loops below that visit 2 by 2 device
// pixels write the 2 out, so changing this constant alone is not enough.
constexpr qreal Ratio = 2;

// The widget as it is painted at ratio 1, in the same process and with the same fonts.
QImage RenderAtRatioOne(QWidget &widget)
{
    // A new QImage has a device pixel ratio of 1 whatever the screen has, so render() paints one
    // image pixel for each logical pixel. Its memory starts uninitialised, hence the fill before
    // painting.
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

// The image keeps the ratio of the screen, but its size() and pixelColor() count device pixels, so
// callers must double their logical coordinates. The format is that of RenderAtRatioOne, so that
// colours from both compare exactly.
QImage Grab(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Only exact matches count, alpha included: a pixel blended with its surroundings by smoothing is
// left out.
int CountColour(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

} // namespace

class HighDpiTest : public QObject
{
    Q_OBJECT

public:
    // Every check here is about a screen of ratio 2, whatever the environment says.
    static void initMain() { qputenv("QT_SCALE_FACTOR", "2"); }

private slots:
    void initTestCase();
    void init();
    void cleanup() { Form.reset(); }

    void theWindowKeepsItsLogicalSizeAndIsGrabbedAtTwiceIt();
    void theBoardLinesStandAtTwiceTheirLogicalPositions_data();
    void theBoardLinesStandAtTwiceTheirLogicalPositions();
    void everyGlyphPixelIsTheLetterColourAndThereAreFourTimesAsMany_data();
    void everyGlyphPixelIsTheLetterColourAndThereAreFourTimesAsMany();
    void theTitleIsDrawnWithTheScreensOwnPixelsWhereItIsAtRatioOne();
    void picturesAreDrawnFromTheirFullPngsAtTwiceTheirSize_data();
    void picturesAreDrawnFromTheirFullPngsAtTwiceTheirSize();
    void aTileFollowsThePointerInLogicalPixelsAndSnaps_data();
    void aTileFollowsThePointerInLogicalPixelsAndSnaps();

private:
    // Built anew by init() and destroyed by cleanup() for each data row, so a resize or a level
    // built in one row does not reach the next.
    std::unique_ptr<TForm1> Form;
};

void HighDpiTest::initTestCase()
{
    UseProgramFont();
    // Without this ratio the comparisons below would mean nothing; a failure here makes Qt Test
    // skip the test functions.
    QCOMPARE(qApp->devicePixelRatio(), Ratio);
}

void HighDpiTest::init()
{
    Form = std::make_unique<TForm1>(nullptr, std::chrono::milliseconds(50));
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    BuildLevelWithWord(*Form, 1, QStringLiteral("ЗЕБРА"));
    FlushDeletes();
}

void HighDpiTest::theWindowKeepsItsLogicalSizeAndIsGrabbedAtTwiceIt()
{
    // The widget's size is in logical pixels and the pixmap's in device pixels: 999 x 742 on the
    // form becomes 1998 x 1484 in the grab.
    QCOMPARE(Form->devicePixelRatioF(), Ratio);
    QCOMPARE(Form->size(), QSize(999, 742));
    const QPixmap grab = Form->grab();
    QCOMPARE(grab.devicePixelRatio(), Ratio);
    QCOMPARE(grab.size(), QSize(1998, 1484));
}

void HighDpiTest::theBoardLinesStandAtTwiceTheirLogicalPositions_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<QString>("word");
    QTest::newRow("999, four letters") << 999 << QStringLiteral("КОЗА");
    QTest::newRow("999, six letters") << 999 << QStringLiteral("КОМПАС");
    QTest::newRow("600, five letters") << 600 << QStringLiteral("ЗЕБРА");
}

void HighDpiTest::theBoardLinesStandAtTwiceTheirLogicalPositions()
{
    QFETCH(int, W);
    QFETCH(QString, word);
    // Resize and level come before both pictures and before the geometry is read, so that all
    // three describe the same board.
    Form->resize(W, 742);
    BuildLevelWithWord(*Form, 1, word);
    const QImage device = Grab(*Form);
    const QImage logical = RenderAtRatioOne(*Form);
    const TBoardGeometry g = Form->Geometry();
    // The answer row and the grid with their thick frames; the tiles are looked at elsewhere.
    const QRect row =
        QRect(g.FieldX(), GamePanelDY, g.FieldWidth(), WordHeight).adjusted(-3, -3, 4, 4);
    // A QRect's right() is left + width - 1, so a line drawn at left + width is already one pixel
    // outside. Growing by 3 at the left and top but 4 at the right and bottom leaves the same
    // margin of 3 around the lines on all sides.
    const QRect grid =
        QRect(g.GridLeft(1), GridsDY, g.GridWidth(), GridHeight).adjusted(-3, -3, 4, 4);
    QRegion tiles;
    for (TLetterTile *tile : BoardTiles(*Form))
        tiles += tile->BoardRect();

    // Each logical pixel is black at ratio 2 in all four of its device pixels exactly where it
    // is black at ratio 1.
    const QColor black(Qt::black);
    int blackPixels = 0, wrong = 0;
    QString firstWrong;
    for (const QRect &area : {row, grid})
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                // A glyph drawn at ratio 2 has finer edges than one at ratio 1, so the block by
                // block rule holds for lines but not under a tile.
                if (tiles.contains(QPoint(x, y)))
                    continue;
                const bool expected = logical.pixelColor(x, y) == black;
                blackPixels += expected;
                for (int i = 0; i < 4; ++i) {
                    // i from 0 to 3 walks the block as (0,0), (1,0), (0,1), (1,1): logical 10,20
                    // is looked up at device 20,40, 21,40, 20,41 and 21,41.
                    const QPoint d(2 * x + i % 2, 2 * y + i / 2);
                    // wrong is raised only on a mismatch, because && stops before it otherwise;
                    // the message therefore keeps the first mismatch while the count goes on.
                    if ((device.pixelColor(d) == black) != expected && wrong++ == 0)
                        firstWrong = QStringLiteral("device %1,%2 for logical %3,%4 black %5")
                                         .arg(d.x())
                                         .arg(d.y())
                                         .arg(x)
                                         .arg(y)
                                         .arg(expected);
                }
            }
    // Two blank pictures would agree everywhere, so enough black must have been seen for the
    // comparison to prove anything.
    QVERIFY(blackPixels > 2000);
    QVERIFY2(wrong == 0,
             qPrintable(QStringLiteral("%1 wrong; first: %2").arg(wrong).arg(firstWrong)));
}

void HighDpiTest::everyGlyphPixelIsTheLetterColourAndThereAreFourTimesAsMany_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<int>("colour"); // index into the letters' colours
    QTest::newRow("Ж, magenta") << QStringLiteral("Ж") << 0;
    QTest::newRow("Щ, green") << QStringLiteral("Щ") << 1;
    QTest::newRow("Ы, blue") << QStringLiteral("Ы") << 3;
    QTest::newRow("Й, with its breve") << QStringLiteral("Й") << 5;
    QTest::newRow("О, round") << QStringLiteral("О") << 7;
}

void HighDpiTest::everyGlyphPixelIsTheLetterColourAndThereAreFourTimesAsMany()
{
    QFETCH(QString, letter);
    QFETCH(int, colour);
    const QColor letterColour = ToQColor(LetterColors[static_cast<std::size_t>(colour)]);
    // The tile lives on the stack with the form as parent. It is destroyed at the end of this
    // function, before cleanup() deletes the form, and so leaves the form's children in time not
    // to be deleted twice.
    TLetterTile tile(letter, letterColour, TTileFonts(Form->font()), Form->Zoom(), Form.get());
    tile.MoveOnBoard(QPoint(500, 500));
    tile.show();

    const QImage device = Grab(tile);
    QCOMPARE(device.size(), tile.BoardSize() * 2);
    // Only the glyph is painted; the window shows through around it.
    const QColor background = Form->palette().color(QPalette::Window);
    // Stray pixels are neither letter nor background, as the blended edges of a smoothed glyph
    // would be. Only the first is logged, but one is enough to fail.
    int glyph = 0, stray = 0;
    for (int y = 0; y < device.height(); ++y)
        for (int x = 0; x < device.width(); ++x) {
            const QColor pixel = device.pixelColor(x, y);
            if (pixel == letterColour)
                ++glyph;
            else if (pixel != background && stray++ == 0)
                qWarning("stray pixel at %d,%d: %s", x, y, qPrintable(pixel.name(QColor::HexArgb)));
        }
    QCOMPARE(stray, 0);

    const int glyphAtRatioOne = CountColour(RenderAtRatioOne(tile), letterColour);
    QVERIFY(glyphAtRatioOne > 300);
    const double factor = double(glyph) / glyphAtRatioOne;
    // Doubling both directions gives about four times the pixels, not exactly, since the outline
    // is drawn afresh at the finer size. With 400 pixels at ratio 1, between 1400 and 1800 pass.
    QVERIFY2(factor > 3.5 && factor < 4.5, qPrintable(QString::number(factor)));
}

void HighDpiTest::theTitleIsDrawnWithTheScreensOwnPixelsWhereItIsAtRatioOne()
{
    // The longest title.
    BuildLevelWithWord(*Form, 9, QStringLiteral("КОМПАС"), 2);
    const QRect area = Form->findChild<QLabel *>("Label1")->geometry();
    const QImage device = Grab(*Form);
    const QImage logical = RenderAtRatioOne(*Form);

    // Ink is the dark text on the light window.
    auto isInk = [](const QColor &c) { return c.lightness() < 128; };
    int ink = 0, inkAtRatioOne = 0, splitBlocks = 0;
    QRect inked, inkedAtRatioOne;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (isInk(logical.pixelColor(x, y))) {
                ++inkAtRatioOne;
                // Uniting with an empty QRect yields the other one, so this grows from nothing
                // into the bounding box of the ink.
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
    // A picture enlarged from ratio 1 has uniform blocks and would score 0 here. With 1200 ink
    // pixels, more than 120 split blocks are needed.
    QVERIFY2(splitBlocks > inkAtRatioOne / 10, qPrintable(QString::number(splitBlocks)));
    // The text runs from and to where it does at ratio 1, give or take a logical pixel.
    const QRect halved(inked.x() / 2, inked.y() / 2, inked.width() / 2, inked.height() / 2);
    // The tolerance also takes up the rounding of the halves: ink from 41 with a width of 101
    // halves to 20 and 50, so its right edge comes out as 69, although device pixel 141 lies in
    // logical pixel 70.
    for (int edge :
         {halved.left() - inkedAtRatioOne.left(), halved.right() - inkedAtRatioOne.right(),
          halved.top() - inkedAtRatioOne.top(), halved.bottom() - inkedAtRatioOne.bottom()})
        QVERIFY2(std::abs(edge) <= 1, qPrintable(QStringLiteral("%1 at ratio 2 against %2")
                                                     .arg(QDebug::toString(halved))
                                                     .arg(QDebug::toString(inkedAtRatioOne))));
}

void HighDpiTest::picturesAreDrawnFromTheirFullPngsAtTwiceTheirSize_data()
{
    QTest::addColumn<QString>("name");
    // Both sizes are even, so halving them for the shrunk copy is exact: 536 x 373 and 483 x 380.
    QTest::addColumn<QSize>("drawn"); // device pixels: the proportional size in the box, twice
    QTest::newRow("happy, as wide as its box") << "HappyImage" << QSize(1072, 746);
    QTest::newRow("sad, as tall as its box") << "SadImage" << QSize(966, 760);
}

void HighDpiTest::picturesAreDrawnFromTheirFullPngsAtTwiceTheirSize()
{
    QFETCH(QString, name);
    QFETCH(QSize, drawn);
    auto *box = Form->findChild<TPictureBox *>(name);
    box->show();
    const QImage device = Grab(*box);
    QCOMPARE(device.size(), box->size() * 2);

    // The same as the full picture brought straight to the drawn size, and unlike a copy made at
    // the logical size first and enlarged.
    const QImage full(box->source());
    // The source must be larger than what is drawn, or there would be no extra detail to lose by
    // shrinking it first.
    QVERIFY(full.width() > drawn.width());
    const QColor background = Form->palette().color(QPalette::Window);
    const QImage fromFull =
        InBox(full.scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), device.size(),
              background);
    // Going down to half and up again, as from 1072 x 746 to 536 x 373 and back, throws away the
    // detail that a sharp drawing must still show.
    const QImage fromShrunk =
        InBox(full.scaled(drawn / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
              device.size(), background);
    const double nearFull = MeanDifference(device, fromFull);
    const double nearShrunk = MeanDifference(device, fromShrunk);
    // Both halves are needed: closeness to the full picture proves sharpness only if the shrunk
    // copy is measurably different.
    QVERIFY2(
        nearFull < 0.25 && nearShrunk > 1,
        qPrintable(QStringLiteral("%1 from full, %2 from shrunk").arg(nearFull).arg(nearShrunk)));
}

void HighDpiTest::aTileFollowsThePointerInLogicalPixelsAndSnaps_data()
{
    QTest::addColumn<bool>("finger");
    QTest::newRow("mouse") << false;
    QTest::newRow("finger") << true;
}

void HighDpiTest::aTileFollowsThePointerInLogicalPixelsAndSnaps()
{
    QFETCH(bool, finger);
    QWindow *window = Form->windowHandle();
    // Static, so that one touch device is registered and shared by both data rows.
    static QPointingDevice *touchScreen = QTest::createTouchDevice();
    // The sequence returned by touchEvent() sends its event when the temporary is destroyed, at
    // the end of the statement. The touch id stays 0 in all three helpers, which makes them one
    // finger.
    auto press = [&](QPoint at) {
        if (finger)
            QTest::touchEvent(window, touchScreen).press(0, at);
        else
            QTest::mousePress(window, Qt::LeftButton, {}, at);
    };
    auto move = [&](QPoint at) {
        if (finger)
            QTest::touchEvent(window, touchScreen).move(0, at);
        else
            QTest::mouseMove(window, at);
    };
    auto release = [&](QPoint at) {
        if (finger)
            QTest::touchEvent(window, touchScreen).release(0, at);
        else
            QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    };

    TLetterTile *tile = TileAt(*Form, 8);
    const QPoint home = tile->BoardPos();
    press(home + QPoint(10, 10));
    move(home + QPoint(47, 31));
    // The grip is 10,10 into the tile and the pointer goes to 47,31, so the tile must have moved
    // by the difference, 37,21. Mixing up device and logical pixels would double or halve that.
    QCOMPARE(tile->BoardPos(), home + QPoint(37, 21));
    const QPoint slotCentre(Form->Geometry().CellX(2) + WordHeight / 2,
                            GamePanelDY + WordHeight / 2);
    // Half the tile's size off the slot's centre is where its top-left corner belongs; adding the
    // grip of 10,10 gives the pointer position that centres the tile on the slot.
    const QPoint drop = slotCentre - QPoint(tile->BoardSize().width() / 2, tile->BoardSize().height() / 2) + QPoint(10, 10);
    move(drop);
    release(drop);
    QCOMPARE(tile->BoardPos(), Form->Geometry().SnapPos(2, tile->BoardSize().width()));
    // The drop fills the slot under the tile, here the third, and records the tile's cell number
    // there.
    QCOMPARE(Form->Game().Answer[2], 8);
}

// QTEST_MAIN calls initMain before it constructs the QApplication, which is when Qt takes up
// QT_SCALE_FACTOR. Set in initTestCase, it would come too late.
QTEST_MAIN(HighDpiTest)
#include "tst_highdpi.moc"
