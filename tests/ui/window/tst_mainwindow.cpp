// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Guards the main window as it shows a level: start-up, the title and status text, the painted
// answer row and grid at exact pixels, the eighteen tiles and their look, and the re-layout on
// resize. Does not drag tiles or show feedback.
#include "chars.h"
#include "graphicscolor.h"
#include "modalanswerer.h"
#include "programlook.h"
#include "uabout.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QColorSpace>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QtTest/QTest>

// Checks a shown level from outside: a test makes its own form on the stack, brings up a level and
// compares pixels, positions or texts with numbers worked out in the test. The level comes from
// the first show, from StartLevel, or from BuildLevelWithWord when the word's length or letters
// matter to the expected numbers. Board and tile state is reached through the form's Game() and
// the fixture's TileAt and BoardTiles, other controls by object name. No form is kept between
// tests, so they share only application-wide state such as the font. Slots ending in _data supply
// the rows for the test of the same name.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test. Title widths and tile sizes below are measured with font
    // metrics, so the font must be settled before a form is made.
    void initTestCase() { UseProgramFont(); }

    void beforeTheFirstShowNothingIsBuilt();
    void theFirstShowStartsAGameAtLevelOne();
    void windowIsLaidOutAsDesigned();
    void everyTitleFitsTheWindow_data();
    void everyTitleFitsTheWindow();
    void boardIsPaintedAtExactPixels_data();
    void boardIsPaintedAtExactPixels();
    void aLevelIsPaintedOnceBeforeItsBuildReturns();
    void everyLevelHasEighteenNewTiles();
    void tilesAreSizedFromTheRegularLetter();
    void onlyTheGlyphIsPainted();
    void resizeReLaysOutTiles_data();
    void resizeReLaysOutTiles();
    void questionMarkOpensTheAboutWindowModally();
    void windowIconComesInTheSizesOfATitleBar();
};

// Looks at a form that is constructed but not shown: the game is still at level 0 and there are no
// tiles, even after a resize.
void MainWindowTest::beforeTheFirstShowNothingIsBuilt()
{
    TForm1 form;
    QVERIFY(!form.FormShown());
    QCOMPARE(form.Game().LevelNum, 0);
    form.resize(600, 500); // a resize before the first show moves nothing and divides by nothing
    QVERIFY(BoardTiles(form).isEmpty());
    // Nothing to paint but the background: no answer row without a word.
    const QImage image = form.grab().toImage();
    // At width 600 an answer row centred in the window would cross x 300 whatever its word length,
    // and its top frame lies at y 70, so a row painted too early would turn this pixel black.
    QVERIFY(image.pixelColor(300, 70) != QColor(Qt::black));
}

// The game must start on the first show only. A second show that started it again would replace
// the tiles, which the comparison of word and tile pointer at the end is there to notice.
void MainWindowTest::theFirstShowStartsAGameAtLevelOne()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.FormShown());
    QCOMPARE(form.Game().LevelNum, 1);
    QCOMPARE(BoardTiles(form).size(), 18);
    const auto *title = form.findChild<QLabel *>("Label1");
    QCOMPARE(title->text(), QStringLiteral("1. Собери слово из букв ") +
                                form.Game().Tasks[1].Color.ColorName + QStringLiteral(" цвета"));
    QCOMPARE(form.findChild<QLabel *>("StatusPanel0")->text(), QString());
    // Shown again after being hidden, the same game goes on.
    const QString word = form.Game().CurrentWord();
    TLetterTile *first = TileAt(form, 0);
    form.hide();
    form.show();
    QCOMPARE(form.Game().CurrentWord(), word);
    // Compares pointers, not letters: the tile must be the same object as before the hide.
    QCOMPARE(TileAt(form, 0), first);
}

void MainWindowTest::windowIsLaidOutAsDesigned()
{
    TForm1 form;
    // Title, size and position are read before show(), while the window system has had no chance
    // to place or resize the window.
    QCOMPARE(form.windowTitle(), QStringLiteral("Тимпаро"));
    QCOMPARE(form.size(), QSize(999, 742));
    QCOMPARE(form.pos(), QPoint(216, 71));
    const struct
    {
        const char *name;
        QRect geometry;
        bool visible;
    } controls[] = {
        {"Image1", {299, 140, 112, 112}, true},       {"HappyImage", {462, 372, 536, 380}, false},
        {"SadImage", {462, 372, 536, 380}, false},    {"StatusBar1", {0, 713, 999, 29}, true},
        {"MessagePanel", {16, 372, 448, 368}, false},
    };
    // isVisible() is true only when the parents are shown too, so the form has to be up before the
    // loop. A false in the table then means that the control itself is hidden.
    form.show();
    for (const auto &control : controls) {
        auto *widget = form.findChild<QWidget *>(control.name);
        QVERIFY2(widget, control.name);
        QCOMPARE(widget->geometry(), control.geometry);
        QCOMPARE(widget->isVisible(), control.visible);
    }
    // "?" stands 5 pixels from the right edge, in bold 25-pixel letters, with the hand pointer.
    auto *question = form.findChild<QLabel *>("Label2");
    QCOMPARE(question->text(), QStringLiteral("?"));
    // QRect::right() is x + width - 1, hence the + 1: the label's outer edge must be at 994 in a
    // window 999 wide.
    QCOMPARE(question->geometry().right() + 1, 999 - 5);
    QCOMPARE(question->y(), -8);
    QCOMPARE(question->font().pixelSize(), 25);
    QVERIFY(question->font().bold());
    QCOMPARE(question->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(form.findChild<QLabel *>("Label1")->font().pixelSize(), 50);
    QCOMPARE(form.findChild<QLabel *>("Label1")->pos(), QPoint(30, 0));
    QCOMPARE(form.findChild<QWidget *>("StatusPanel0")->width(), 350);
    QCOMPARE(form.findChild<QWidget *>("StatusPanel1")->width(), 62);
    QCOMPARE(form.findChild<QWidget *>("MessagePanel")->palette().color(QPalette::Window),
             QColor(0x80, 0x80, 0x80));
    // The laid-out image takes no presses: a drag of it would corrupt the answer row.
    QVERIFY(form.findChild<QWidget *>("Image1")->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// The title's length depends on the colour's name and the level, so the rows pair different levels
// with the colour indexes 2, 0 and 1, the longest title among them.
void MainWindowTest::everyTitleFitsTheWindow_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("colour");
    QTest::newRow("longest: level 9, red") << 9 << 2;
    QTest::newRow("level 1, blue") << 1 << 0;
    QTest::newRow("level 5, grey") << 5 << 1;
}

void MainWindowTest::everyTitleFitsTheWindow()
{
    QFETCH(int, level);
    QFETCH(int, colour);
    TForm1 form;
    form.show();
    BuildLevelWithWord(form, level, QStringLiteral("КОМПАС"), colour);
    const auto *title = form.findChild<QLabel *>("Label1");
    QVERIFY(title->text().startsWith(QString::number(level) + QStringLiteral(". Собери")));
    const int textWidth = title->fontMetrics().horizontalAdvance(title->text());
    // The label starts at x 30, which leaves 969 pixels for the text at the design width. The sum
    // is printed on failure to show by how much it overruns.
    QVERIFY2(title->x() + textWidth <= 999, qPrintable(QString::number(title->x() + textWidth)));
    // A label narrower than its text would cut it off even where the window has room.
    QVERIFY(title->width() >= textWidth);
}

// The row starts at (W - 64 * letters) / 2, rounded down: 999 with five letters gives 679 / 2 =
// 339, then a line each 64 pixels. Grid columns are (W - 20) / 6 wide from x 10: 163 at 999, 96 at
// 600. The right frame stands at W - 10, so the last column takes the remainder: 825 + 163 would
// be 988, but the line is at 989.
void MainWindowTest::boardIsPaintedAtExactPixels_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("letters");
    QTest::addColumn<QList<int>>("rowLines");    // x of the answer row's frame and dividers
    QTest::addColumn<QList<int>>("columnLines"); // x of the grid's frame and column lines
    QTest::newRow("999, four letters") << 999 << 4 << QList<int>{371, 435, 499, 563, 627}
                                       << QList<int>{10, 173, 336, 499, 662, 825, 989};
    QTest::newRow("999, five letters") << 999 << 5 << QList<int>{339, 403, 467, 531, 595, 659}
                                       << QList<int>{10, 173, 336, 499, 662, 825, 989};
    QTest::newRow("999, six letters") << 999 << 6 << QList<int>{307, 371, 435, 499, 563, 627, 691}
                                      << QList<int>{10, 173, 336, 499, 662, 825, 989};
    QTest::newRow("600, five letters") << 600 << 5 << QList<int>{140, 204, 268, 332, 396, 460}
                                       << QList<int>{10, 106, 202, 298, 394, 490, 590};
}

void MainWindowTest::boardIsPaintedAtExactPixels()
{
    QFETCH(int, W);
    QFETCH(int, letters);
    QFETCH(QList<int>, rowLines);
    QFETCH(QList<int>, columnLines);
    // Indexed by letter count, so the first four entries are only fillers; the rows use 4, 5 and
    // 6.
    const QString words[] = {{}, {}, {}, {}, "КОЗА", "ЗЕБРА", "КОМПАС"};
    TForm1 form;
    form.show();
    // Resized before the level is built, so the row and grid are laid out for W from the start;
    // the re-layout of existing tiles has its own test.
    form.resize(W, 742);
    BuildLevelWithWord(form, 1, words[letters]);
    const QImage image = form.grab().toImage();
    const QColor black(Qt::black), white(Qt::white);

    // Answer row: black at every frame edge and divider, white between them, at mid height;
    // the thick frame runs along y 70 and 134.
    for (int x : rowLines)
        QCOMPARE(image.pixelColor(x, 102), black);
    for (int x = rowLines.first(); x <= rowLines.last(); x += 7) {
        QCOMPARE(image.pixelColor(x, 70), black);
        QCOMPARE(image.pixelColor(x, 134), black);
    }
    // Three pixels outside the frame must not be black, which limits how far the thick line may
    // reach. Inside, two pixels from a line must already be white.
    QVERIFY(image.pixelColor(rowLines.first() - 3, 102) != black);
    QVERIFY(image.pixelColor(rowLines.last() + 3, 102) != black);
    for (int i = 0; i + 1 < rowLines.size(); ++i) {
        QCOMPARE(image.pixelColor(rowLines[i] + 2, 102), white);
        QCOMPARE(image.pixelColor(rowLines[i + 1] - 2, 102), white);
    }
    // The grid, looked at along y 175, above every tile; the thin lines are one pixel wide.
    for (int x : columnLines)
        QCOMPARE(image.pixelColor(x, 175), black);
    for (int i = 1; i + 1 < columnLines.size(); ++i) {
        QCOMPARE(image.pixelColor(columnLines[i] - 1, 175), white);
        QCOMPARE(image.pixelColor(columnLines[i] + 1, 175), white);
    }
    // Three rows of 100 pixels from y 170 put horizontal lines at 170, 270, 370 and 470. They are
    // probed three pixels in from the side frames, past the frame's own thickness and clear of the
    // tiles.
    for (int y : {170, 270, 370, 470}) {
        QCOMPARE(image.pixelColor(columnLines[0] + 3, y), black);
        QCOMPARE(image.pixelColor(columnLines.last() - 3, y), black);
    }
    // Only the two inner lines are checked for being one pixel thin; 170 and 470 belong to the
    // frame.
    for (int y : {269, 271, 369, 371})
        QCOMPARE(image.pixelColor(columnLines[0] + 3, y), white);
    // Nothing is painted beyond the grid's frame.
    QVERIFY(image.pixelColor(columnLines.last() + 3, 300) != black);
    QVERIFY(image.pixelColor(50, 474) != black);
}

// Two event filters work together: one counts paint events per object, the other attaches the
// counter to children as they are added to the form. The counts are read right after StartLevel,
// before the event loop runs, so the painting must happen inside that call.
void MainWindowTest::aLevelIsPaintedOnceBeforeItsBuildReturns()
{
    // Counts the paints of the board and of the tiles.
    struct TPaintCounter : QObject
    {
        QHash<QObject *, int> Paints;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // Returning false lets the event go on to its object, so counting does not change what
            // is painted.
            if (event->type() == QEvent::Paint)
                ++Paints[watched];
            return false;
        }
    } counter;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Handles what is still pending from the first show before the counter is attached, so those
    // paints are not counted.
    QCoreApplication::processEvents();
    form.installEventFilter(&counter);
    // Every tile that the next level makes is watched as soon as it is made.
    struct TNewChildWatcher : QObject
    {
        QObject *Counter;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::ChildAdded)
                static_cast<QChildEvent *>(event)->child()->installEventFilter(Counter);
            return false;
        }
    } watcher;
    // Must be set before the watcher is installed, since the pointer has no initial value and is
    // used at the first child added.
    watcher.Counter = &counter;
    form.installEventFilter(&watcher);

    form.Game().StartLevel(2);
    QCOMPARE(counter.Paints.value(&form), 1);
    // value() gives 0 for an object that never reached the counter, so a tile that was not
    // painted, or not watched, fails here as well.
    for (TLetterTile *tile : BoardTiles(form))
        QCOMPARE(counter.Paints.value(tile), 1);
    // Nothing is left for the event loop to paint again.
    QCoreApplication::processEvents();
    // Removing the previous level's tiles must not cause another paint of the board either, so the
    // counts are compared again after it.
    FlushDeletes();
    QCOMPARE(counter.Paints.value(&form), 1);
    for (TLetterTile *tile : BoardTiles(form))
        QCOMPARE(counter.Paints.value(tile), 1);
}

void MainWindowTest::everyLevelHasEighteenNewTiles()
{
    TForm1 form;
    form.show();
    QList<QPointer<TLetterTile>> twoLevelsBefore;
    for (int level = 1; level <= 9; ++level) {
        QList<QPointer<TLetterTile>> before;
        for (TLetterTile *tile : BoardTiles(form))
            before << tile;
        form.Game().StartLevel(level);
        FlushDeletes();
        // The level before's tiles are off the board and hidden, kept for a screen reader that
        // compares the next letter with the last one it had; those of the level before it are
        // gone.
        for (const auto &old : before) {
            QVERIFY(old && !old->parent() && old->isHidden());
            QVERIFY(!QAccessible::queryAccessibleInterface(old)->state().focused);
        }
        for (const auto &old : std::as_const(twoLevelsBefore))
            QVERIFY(old.isNull());
        twoLevelsBefore = before;
        const QList<TLetterTile *> tiles = BoardTiles(form);
        QCOMPARE(tiles.size(), 18);
        for (int num = 0; num < 18; ++num) {
            TLetterTile *tile = TileAt(form, num);
            // Made row by row, so stacked in that order; each carries its cell's number.
            QCOMPARE(tiles[num], tile);
            QCOMPARE(tile->Tag, num);
            const TCoords cell = NumToCoords(num);
            const TLetter &letter = form.Game().CurrentTask()->Letters[cell.r][cell.c];
            QCOMPARE(tile->Letter(), letter.Letter);
            QCOMPARE(tile->Color(), ToQColor(letter.Color));
            QCOMPARE(tile->BoardPos(),
                     QPoint(10 + 163 * cell.c + (163 - tile->BoardSize().width()) / 2,
                            170 + 100 * cell.r + (100 - tile->BoardSize().height()) / 2));
            QCOMPARE(tile->BoardSize().height(), tiles[0]->height());
            QCOMPARE(tile->cursor().shape(), Qt::PointingHandCursor);
            QVERIFY(tile->isVisible());
        }
    }
}

// Tile width is the letter's advance at 40 points plus 3, so it varies by letter, while height is
// the font's line height and is the same for both. The tiles have no parent and are never shown;
// construction alone must set their size.
void MainWindowTest::tilesAreSizedFromTheRegularLetter()
{
    TForm1 form;
    QFont regular = form.font();
    regular.setPointSize(40);
    const QFontMetrics metrics(regular);
    const TLetterTile wide(QStringLiteral("Ж"), Qt::blue, TTileFonts(form.font()), form.Zoom(),
                           nullptr);
    const TLetterTile narrow(QStringLiteral("Г"), Qt::blue, TTileFonts(form.font()), form.Zoom(),
                             nullptr);
    QCOMPARE(wide.BoardSize().width(), metrics.horizontalAdvance(QStringLiteral("Ж")) + 3);
    QCOMPARE(wide.BoardSize().height(), metrics.height());
    QCOMPARE(narrow.BoardSize().height(), wide.BoardSize().height());
    QVERIFY(wide.BoardSize().width() > narrow.BoardSize().width());
}

void MainWindowTest::onlyTheGlyphIsPainted()
{
    TForm1 form;
    form.show();
    BuildLevelWithWord(form, 1, QStringLiteral("КОЗА"));
    // Lay a tile of "О" over the answer row's frame: the frame must show around and inside it.
    TLetterTile *o = nullptr;
    for (TLetterTile *tile : BoardTiles(form))
        if (tile->Letter() == QStringLiteral("О"))
            o = tile;
    QVERIFY(o);
    // Centres the tile on x 371, the left edge of a four-letter row at width 999, with its top at
    // the frame's y 70.
    o->MoveOnBoard(QPoint(371 - o->BoardSize().width() / 2, 70));
    const QImage image = form.grab().toImage();
    const QColor letter = o->Color();
    int glyphPixels = 0, boardPixels = 0;
    for (int y = o->y(); y <= o->BoardRect().bottom(); ++y)
        for (int x = o->x(); x <= o->BoardRect().right(); ++x) {
            // A pixel may have only the letter's colour, black, white or the window's background.
            // A blended shade from smoothed glyph edges, or a filled tile background, would fail,
            // and the message names the place and colour.
            const QColor pixel = image.pixelColor(x, y);
            if (pixel == letter)
                ++glyphPixels;
            else if (pixel == Qt::black || pixel == Qt::white)
                ++boardPixels;
            else
                QVERIFY2(pixel == form.palette().color(QPalette::Window),
                         qPrintable(QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(pixel.name())));
        }
    // The two thresholds make sure that both the letter and the board beneath it really appear;
    // without them a tile area of plain background would pass.
    QVERIFY(glyphPixels > 200);
    QVERIFY(boardPixels > 200);
    // The frame's left edge runs through the middle of the letter, inside its counter too.
    int blackInside = 0;
    for (int y = o->y(); y <= o->BoardRect().bottom(); ++y)
        blackInside += image.pixelColor(371, y) == Qt::black;
    QVERIFY(blackInside > 0);
}

// At width 7 the formulas go below zero: the row starts at (7 - 320) / 2 = -156 and a column is (7
// - 20) / 6 = -2 wide, as C++ rounds towards zero. The layout must round the same way and not
// fail. At 1400 the values are 540 and 230.
void MainWindowTest::resizeReLaysOutTiles_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("narrower") << QSize(600, 742);
    QTest::newRow("wider and taller") << QSize(1400, 900);
    QTest::newRow("very narrow") << QSize(7, 300);
}

void MainWindowTest::resizeReLaysOutTiles()
{
    QFETCH(QSize, size);
    TForm1 form;
    form.show();
    BuildLevelWithWord(form, 1, QStringLiteral("ЗЕБРА"));
    // Two tiles lie in slots 1 and 4.
    TLetterTile *inSlot1 = TileAt(form, 3), *inSlot4 = TileAt(form, 12);
    // The answer is written directly and the tiles stay in their grid cells, so only the resize
    // can bring them to the slots, taking the places from Answer.
    form.Game().Answer[1] = 3;
    form.Game().Answer[4] = 12;

    // The positions are checked right after this call, with no event loop run in between.
    form.resize(size);
    const int W = size.width();
    const int fieldX = (W - 5 * 64) / 2, cellWidth = (W - 20) / 6;
    QCOMPARE(inSlot1->pos(), QPoint(fieldX + 64 + (64 - inSlot1->width()) / 2, 70));
    QCOMPARE(inSlot4->pos(), QPoint(fieldX + 256 + (64 - inSlot4->width()) / 2, 70));
    for (int num = 0; num < 18; ++num) {
        // These two lie in the answer row and were checked above; the other sixteen must be
        // centred in their resized cells.
        if (num == 3 || num == 12)
            continue;
        TLetterTile *tile = TileAt(form, num);
        const TCoords cell = NumToCoords(num);
        QCOMPARE(tile->BoardPos(),
                 QPoint(10 + cellWidth * cell.c + (cellWidth - tile->BoardSize().width()) / 2,
                        170 + 100 * cell.r + (100 - tile->BoardSize().height()) / 2));
    }
    QCOMPARE(BoardTiles(form).size(), 18);
    // The question mark keeps its distance from the right edge and the status bar stays along the
    // bottom at full width: at 1400 by 900 it is at y 871. The picture and the message panel keep
    // their design places at each size.
    const auto *question = form.findChild<QWidget *>("Label2");
    QCOMPARE(question->geometry().right() + 1, W - 5);
    QCOMPARE(form.findChild<QWidget *>("StatusBar1")->geometry(),
             QRect(0, size.height() - 29, W, 29));
    QCOMPARE(form.findChild<QWidget *>("HappyImage")->geometry(), QRect(462, 372, 536, 380));
    QCOMPARE(form.findChild<QWidget *>("MessagePanel")->geometry(), QRect(16, 372, 448, 368));
}

void MainWindowTest::questionMarkOpensTheAboutWindowModally()
{
    TForm1 form;
    TAboutForm about(&form);
    form.SetAboutForm(&about);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QString word = form.Game().CurrentWord();
    bool wasModal = false;
    TModalAnswerer answerer([&](QWidget *modal) {
        wasModal = modal == &about && about.isVisible();
        about.accept();
    });
    const QWidget *question = form.findChild<QWidget *>("Label2");
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, question->geometry().center());
    QTRY_COMPARE(answerer.Asked, 1);
    QVERIFY(wasModal);
    QVERIFY(!about.isVisible());
    QCOMPARE(form.Game().CurrentWord(), word);
    // A click elsewhere on the board opens nothing.
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(900, 40));
    QTest::qWait(40);
    QCOMPARE(answerer.Asked, 1);
    QVERIFY(!about.isVisible());
}

void MainWindowTest::windowIconComesInTheSizesOfATitleBar()
{
    const QIcon icon = ProgramIcon();
    for (int size : {16, 32, 48, 64}) {
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        const QImage image = icon.pixmap(size).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(image.pixelColor(0, size - 1).alpha(), 0); // transparent around the laptop
        // The very pixels of the icon's drawing at that size; the window system takes them as
        // they are, whatever colour space the drawing's file names.
        QImage drawn = QImage(QStringLiteral(":/icon/timparo-%1.png").arg(size))
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        drawn.setColorSpace(QColorSpace());
        QCOMPARE(image.convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn);
    }
}

// Creates the QApplication that widgets need and runs the private slots. The moc include after it
// is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
