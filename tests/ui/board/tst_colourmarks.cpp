// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The colour marks, for pupils who do not see the colours as others do: a dark shape on every
// letter and beside the task's colour, read off the window's pixels as a pupil sees them, at
// every zoom (and, run again, at a pixel ratio of 2), also through the eyes of a pupil without
// one kind of cone; the key that turns them on and off, and what assistive technology hears.
#include "colourmark.h"
#include "colourvision.h"
#include "feedbackwatcher.h"
#include "graphicscolor.h"
#include "imagecompare.h"
#include "lettertile.h"
#include "programlook.h"
#include "pupilinput.h"
#include "scriptedlevel.h"
#include "zoomfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QtTest/QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <chrono>

namespace {

// How much two marks of different shapes must differ, as a share of the larger one's pixels:
// the closest pair, the circle and the square, differ by about a fifth.
constexpr double Unlike = 0.15;

// Dark as a mark is, and no letter: every channel low (blue and red letters are dark in grey).
bool Dark(QRgb pixel)
{
    return qRed(pixel) < 96 && qGreen(pixel) < 96 && qBlue(pixel) < 96;
}

// The dark pixels that the marks add to a region of the window, cropped to them: what a pupil
// sees of a mark, and where it stands. Empty where nothing was added.
QImage MarkIn(const QImage &marked, const QImage &plain, const QRect &region,
              QRect *where = nullptr)
{
    const QRect area = region & marked.rect();
    const auto added = [&](int x, int y) {
        return marked.pixel(x, y) != plain.pixel(x, y) && Dark(marked.pixel(x, y));
    };
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (added(x, y))
                box |= QRect(x, y, 1, 1);
    QImage mark(box.size(), QImage::Format_Grayscale8);
    mark.fill(0);
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (added(x, y))
                mark.setPixel(x - box.left(), y - box.top(), 255);
    if (where)
        *where = box;
    return mark;
}

int PixelsOf(const QImage &mark)
{
    int n = 0;
    for (int y = 0; y < mark.height(); ++y)
        for (int x = 0; x < mark.width(); ++x)
            n += qGray(mark.pixel(x, y)) != 0;
    return n;
}

// The share of pixels in which two marks differ, laid centre on centre: 0 for one mark.
double Distance(const QImage &a, const QImage &b)
{
    const QSize size = a.size().expandedTo(b.size());
    const auto at = [size](const QImage &m, int x, int y) {
        x -= (size.width() - m.width()) / 2;
        y -= (size.height() - m.height()) / 2;
        return m.rect().contains(x, y) && qGray(m.pixel(x, y)) != 0;
    };
    int differing = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            differing += at(a, x, y) != at(b, x, y);
    return double(differing) / std::max({PixelsOf(a), PixelsOf(b), 1});
}

// Around a tile's top right corner, in device pixels: where its mark stands, wherever the tile
// lies, and nothing of another tile's mark.
QRect CornerOf(const TLetterTile &tile, qreal scale)
{
    const QRect box = DeviceRectOf(tile.BoardRect(), scale);
    return QRect(box.right() - qRound(18 * scale), box.top() - qRound(10 * scale),
                 qRound(28 * scale), qRound(24 * scale));
}

QLabel *Title(TForm1 &form)
{
    return form.findChild<QLabel *>(QStringLiteral("Label1"));
}

// The title's strip in device pixels, with room right of its text.
QRect TitleStrip(TForm1 &form, qreal scale)
{
    const QRect title = Title(form)->geometry();
    const qreal ratio = form.devicePixelRatioF();
    return QRect((title.topLeft() * ratio), (title.size() * ratio))
        .adjusted(0, 0, qRound(20 * scale), 0);
}

// The board at its zoom with the marks shown, and without them.
struct TPictures
{
    QImage Marked;
    QImage Plain;
};

TPictures Photograph(TForm1 &form)
{
    form.SetColourMarks(true);
    TPictures pictures{DeviceImage(form), {}};
    form.SetColourMarks(false);
    pictures.Plain = DeviceImage(form);
    return pictures;
}

// What assistive technology was told without a move of the focus, in order.
QStringList Notifications;

void Record(QAccessibleEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8 announces a sentence as such; Qt 6.4 shows it as a notification.
    if (event->type() == QAccessible::Announcement) {
        Notifications << static_cast<QAccessibleAnnouncementEvent *>(event)->message();
        return;
    }
#endif
    if (event->type() != QAccessible::ObjectShow)
        return;
    QAccessibleInterface *iface = event->accessibleInterface();
    if (iface && iface->isValid() && iface->role() == QAccessible::Notification)
        Notifications << iface->text(QAccessible::Name);
}

} // namespace

Q_DECLARE_METATYPE(TColourVision)

class ColourMarksTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aMarkNeverTouchesItsLetter_data();
    void aMarkNeverTouchesItsLetter();
    void everyLetterCarriesItsColoursMark_data();
    void everyLetterCarriesItsColoursMark();
    void aMarkedBoardLooksAsDrawn();
    void aMarkedLetterIsCarriedAsBefore_data();
    void aMarkedLetterIsCarriedAsBefore();
    void theSimulationDrawsTheConfusedColoursTogether();
    void marksTellTheTaskWithoutColour_data();
    void marksTellTheTaskWithoutColour();
    void turnedOffTheBoardIsAsBefore();
    void theKeyTurnsThemOnAndOff();

private:
    void Level(int task = 0) { BuildScriptedLevel(*Random, *Form, 1, task); }
    static void Zooms();

    std::unique_ptr<TScriptedRandom> Random;
    std::unique_ptr<TForm1> Form;
};

void ColourMarksTest::initTestCase()
{
    UseProgramFont();
    CheckTheScreensPixelRatio();
}

void ColourMarksTest::init()
{
    Random = std::make_unique<TScriptedRandom>();
    OpenWindow(Form, TestFeedback, {});
    Level();
}

void ColourMarksTest::cleanup()
{
    Form.reset();
    FlushDeletes();
    Random.reset();
}

void ColourMarksTest::Zooms()
{
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("0.775, a netbook") << 0.775;
    QTest::newRow("1, as laid out") << 1.0;
    QTest::newRow("1.45, a projector") << 1.45;
    QTest::newRow("2") << 2.0;
}

void ColourMarksTest::aMarkNeverTouchesItsLetter_data()
{
    Zooms();
}

// Every mark stands clear of every letter of the alphabet: no pixel of a letter (its top, the
// breve of "Й", the dots of "Ё", the tail of "Щ") within a pixel of it, and the whole mark there,
// the same beside every letter.
void ColourMarksTest::aMarkNeverTouchesItsLetter()
{
    QFETCH(qreal, zoom);
    const TZoom z(zoom);
    const TTileFonts fonts(QApplication::font());
    QWidget board;
    board.resize(z.ToWindow(QSize(120, 120)));
    board.setAutoFillBackground(true);
    board.setPalette(QPalette(Qt::white));
    for (const TLetterColor &letterColour : LetterColors) {
        const QColor colour = ToQColor(letterColour);
        QImage first;
        for (const QChar letter : Alphabet) {
            TLetterTile tile(letter, colour, fonts, z, &board);
            tile.MoveOnBoard(QPoint(30, 30));
            const QImage plain = board.grab().toImage().convertToFormat(QImage::Format_RGB32);
            tile.ShowMark(true);
            const QImage marked = board.grab().toImage().convertToFormat(QImage::Format_RGB32);
            QRect where;
            const QImage mark = MarkIn(marked, plain, marked.rect(), &where);
            for (int y = where.top() - 1; y <= where.bottom() + 1; ++y)
                for (int x = where.left() - 1; x <= where.right() + 1; ++x)
                    if (plain.pixel(x, y) == colour.rgb() &&
                        ColourWithinOnePixel(mark, x - where.left(), y - where.top(),
                                             qRgb(255, 255, 255)))
                        QFAIL(qPrintable(QStringLiteral("the %1 mark touches %2 at (%3, %4)")
                                             .arg(QString::fromUtf8(letterColour.Word), letter)
                                             .arg(x)
                                             .arg(y)));
            if (first.isNull())
                first = mark;
            QVERIFY2(mark == first,
                     qPrintable(QStringLiteral("the %1 mark beside %2 is cut")
                                    .arg(QString::fromUtf8(letterColour.Word), letter)));
        }
        const qreal side = ColourMark::Size * zoom * board.devicePixelRatioF();
        QVERIFY(PixelsOf(first) > side * side / 5);
    }
}

void ColourMarksTest::everyLetterCarriesItsColoursMark_data()
{
    Zooms();
}

// All eighteen letters carry a mark, in the grid and in the answer row; one colour, one mark;
// two colours, two marks a pupil tells apart; and the title shows the task colour's mark right
// after its name.
void ColourMarksTest::everyLetterCarriesItsColoursMark()
{
    QFETCH(qreal, zoom);
    ZoomTo(*Form, zoom);
    // Two letters of the word go into the answer row; the mark goes with them.
    Form->PlaceByKey(TileAt(*Form, ScriptedWordCells[0]));
    Form->PlaceByKey(TileAt(*Form, ScriptedWordCells[1]));
    const qreal scale = DeviceScale(*Form);
    const TPictures pictures = Photograph(*Form);

    QHash<QRgb, QImage> markOfColour;
    QList<TLetterTile *> placed;
    for (TLetterTile *tile : BoardTiles(*Form)) {
        const QImage mark = MarkIn(pictures.Marked, pictures.Plain, CornerOf(*tile, scale));
        const qreal side = ColourMark::Size * scale;
        QVERIFY2(PixelsOf(mark) > side * side / 5,
                 qPrintable(QStringLiteral("no mark on %1").arg(tile->Letter())));
        if (Form->Game().AnswerHas(tile->Tag)) {
            placed << tile;
            continue;
        }
        const QRgb colour = tile->Color().rgb();
        if (markOfColour.contains(colour))
            QVERIFY2(markOfColour[colour] == mark,
                     qPrintable(QStringLiteral("%1 has another mark").arg(tile->Letter())));
        markOfColour.insert(colour, mark);
    }
    QCOMPARE(markOfColour.size(), int(LetterColors.size()));
    for (auto a = markOfColour.cbegin(); a != markOfColour.cend(); ++a)
        for (auto b = std::next(a); b != markOfColour.cend(); ++b)
            QVERIFY2(Distance(a.value(), b.value()) >= Unlike,
                     qPrintable(QStringLiteral("%1 and %2 look alike")
                                    .arg(QColor(a.key()).name(), QColor(b.key()).name())));

    // In the answer row, where a line of the row may lie under it, it is still its colour's mark.
    QCOMPARE(placed.size(), 2);
    for (const TLetterTile *tile : std::as_const(placed)) {
        const QImage mark = MarkIn(pictures.Marked, pictures.Plain, CornerOf(*tile, scale));
        for (auto other = markOfColour.cbegin(); other != markOfColour.cend(); ++other)
            if (other.key() == tile->Color().rgb())
                QVERIFY(Distance(mark, other.value()) < 0.05);
            else
                QVERIFY(Distance(mark, other.value()) >= Unlike);
    }

    const QRgb task = ToQColor(Form->Game().CurrentTask()->Color.Color).rgb();
    QRect found;
    const QImage titleMark =
        MarkIn(pictures.Marked, pictures.Plain, TitleStrip(*Form, scale), &found);
    QVERIFY(Distance(titleMark, markOfColour[task]) < 0.05);
    // Right after the colour's name, ahead of the word that follows it.
    const QLabel *title = Title(*Form);
    const QString text = title->text();
    const QString name = Form->Game().CurrentTask()->Color.ColorName;
    const qreal ratio = Form->devicePixelRatioF();
    const int nameEnd = title->x() + title->fontMetrics().horizontalAdvance(
                                         text.left(text.lastIndexOf(name) + name.size()));
    QVERIFY2(qAbs(found.left() - nameEnd * ratio) <= 3 * scale,
             qPrintable(QStringLiteral("the title's mark starts at %1, the name ends at %2")
                            .arg(found.left())
                            .arg(nameEnd * ratio)));
}

// The marked board at the laid-out size against a picture of it, as a pupil sees it: a mark
// missing, moved or of another shape fails, another rasteriser's letter edges do not.
void ColourMarksTest::aMarkedBoardLooksAsDrawn()
{
    if (Form->devicePixelRatioF() != 1)
        QSKIP("the picture is of the laid-out board at a pixel ratio of 1");
#ifdef Q_OS_WIN
    // As with the other reference boards: they are drawn by Qt's FreeType engine on Linux, which
    // Windows' font engine does not reproduce pixel for pixel (some 11,000 pixels of the letters
    // and the title differ, the marks and the board not at all).
    QSKIP("the reference board is drawn by Linux's font engine");
#endif
    Form->PlaceByKey(TileAt(*Form, ScriptedWordCells[0]));
    Form->SetColourMarks(true);
    const QImage board = DeviceImage(*Form).convertToFormat(QImage::Format_RGB32);
    const QString reference = QStringLiteral("board-marked.png");
    const QImage expected(QDir(QStringLiteral(TIMPARO_TEST_DATA)).filePath(reference));
    const QString saved = QDir::temp().filePath(QStringLiteral("timparo-actual-") + reference);
    if (expected.isNull()) {
        board.save(saved);
        QFAIL(qPrintable(QStringLiteral("no reference; the board is in %1").arg(saved)));
    }
    const QString difference =
        BoardDifference(board, expected.convertToFormat(QImage::Format_RGB32));
    if (!difference.isEmpty()) {
        board.save(saved);
        QFAIL(qPrintable(QStringLiteral("%1; the board is in %2").arg(difference, saved)));
    }
}

// The simulation itself: the pairs that pupils without red or green cones confuse come close,
// and those apart for everyone stay apart.
void ColourMarksTest::aMarkedLetterIsCarriedAsBefore_data()
{
    Zooms();
}

// A marked tile reaches beyond its letter for its mark; it is dragged and dropped by its letter
// as before, and gripped by its mark it comes along too.
void ColourMarksTest::aMarkedLetterIsCarriedAsBefore()
{
    QFETCH(qreal, zoom);
    ZoomTo(*Form, zoom);
    Form->SetColourMarks(true);
    const TMouse mouse;
    TLetterTile *first = TileAt(*Form, ScriptedWordCells[0]);
    mouse.DragCentreTo(*Form, first, SlotCentre(*Form, 2));
    QCOMPARE(Form->Game().Answer[2], first->Tag);
    QCOMPARE(first->BoardPos(), Form->Geometry().SnapPos(2, first->BoardSize().width()));

    TLetterTile *second = TileAt(*Form, ScriptedWordCells[1]);
    const QRect box = second->BoardRect();
    const QPoint grip = box.topLeft() + ColourMark::OnTile(box.size()).center();
    const QPoint by = SlotCentre(*Form, 0) - box.center();
    mouse.Press(*Form, grip);
    mouse.Move(*Form, grip + by / 2);
    mouse.Move(*Form, grip + by);
    mouse.Release(*Form, grip + by);
    QCOMPARE(Form->Game().Answer[0], second->Tag);
}

void ColourMarksTest::theSimulationDrawsTheConfusedColoursTogether()
{
    using namespace ColourVision;
    const QRgb red = ToQColor(clRed).rgb(), green = ToQColor(clGreen).rgb();
    const QRgb blue = ToQColor(WordColors[0].Color).rgb(),
               magenta = ToQColor(LetterColors[0]).rgb();
    QVERIFY(Difference(red, green) > 80);
    QVERIFY(Difference(Simulate(red, TColourVision::Deuteranopia),
                       Simulate(green, TColourVision::Deuteranopia)) < 20);
    QVERIFY(Difference(blue, magenta) > 50);
    QVERIFY(Difference(Simulate(blue, TColourVision::Protanopia),
                       Simulate(magenta, TColourVision::Protanopia)) < 35);
    QVERIFY(Difference(Simulate(red, TColourVision::Tritanopia),
                       Simulate(green, TColourVision::Tritanopia)) > 60);
    // Greys stay grey: the marks and the lines look the same to every pupil.
    QCOMPARE(Simulate(qRgb(0x20, 0x20, 0x20), TColourVision::Protanopia), qRgb(0x20, 0x20, 0x20));
}

void ColourMarksTest::marksTellTheTaskWithoutColour_data()
{
    QTest::addColumn<TColourVision>("vision");
    QTest::addColumn<int>("task");
    QTest::addColumn<QString>("name");
    const std::pair<TColourVision, QString> visions[] = {
        {TColourVision::Deuteranopia, QStringLiteral("deuteranopia")},
        {TColourVision::Protanopia, QStringLiteral("protanopia")},
        {TColourVision::Tritanopia, QStringLiteral("tritanopia")},
    };
    for (const auto &[vision, name] : visions)
        for (int task = 0; task < int(WordColors.size()); ++task)
            QTest::addRow("%s, %s task", qPrintable(name), qPrintable(WordColors[task].ColorName))
                << vision << task << name;
}

// Seen without one kind of cone, some task letters look like some fillers (a red task among
// green letters, to a deuteranope); their marks still tell every task letter from every filler.
void ColourMarksTest::marksTellTheTaskWithoutColour()
{
    QFETCH(TColourVision, vision);
    QFETCH(int, task);
    QFETCH(QString, name);
    Level(task);
    const qreal scale = DeviceScale(*Form);
    const TPictures pictures = Photograph(*Form);
    const QImage marked = ColourVision::Simulate(pictures.Marked, vision);
    const QImage plain = ColourVision::Simulate(pictures.Plain, vision);
    // The pictures for whoever wants to look: TIMPARO_TEST_PICTURES names a folder.
    if (const QString folder = qEnvironmentVariable("TIMPARO_TEST_PICTURES"); !folder.isEmpty()) {
        const QString stem = QStringLiteral("%1/marked-%2-%3").arg(folder).arg(task).arg(name);
        pictures.Marked.save(stem + QStringLiteral("-normal.png"));
        marked.save(stem + QStringLiteral(".png"));
    }

    const QRgb taskColour = ToQColor(WordColors[task].Color).rgb();
    QList<const TLetterTile *> taskTiles, fillers;
    for (const TLetterTile *tile : BoardTiles(*Form))
        (tile->Color().rgb() == taskColour ? taskTiles : fillers) << tile;
    QCOMPARE(taskTiles.size(), 5);
    double closestColours = 1000;
    const QImage taskMark = MarkIn(marked, plain, CornerOf(*taskTiles.first(), scale));
    for (const TLetterTile *tile : std::as_const(taskTiles))
        QCOMPARE(MarkIn(marked, plain, CornerOf(*tile, scale)), taskMark);
    for (const TLetterTile *filler : std::as_const(fillers)) {
        const QImage mark = MarkIn(marked, plain, CornerOf(*filler, scale));
        QVERIFY2(Distance(mark, taskMark) >= Unlike,
                 qPrintable(QStringLiteral("the %1 %2 has the task's mark")
                                .arg(filler->Letter(), filler->Color().name())));
        closestColours = std::min(
            closestColours,
            ColourVision::Difference(ColourVision::Simulate(taskColour, vision),
                                     ColourVision::Simulate(filler->Color().rgb(), vision)));
    }
    qInfo("%s: the task's colour and the closest filler's are %.1f apart (CIE76)", qPrintable(name),
          closestColours);
}

// Marks turned on and off again leave the board pixel for pixel as it was.
void ColourMarksTest::turnedOffTheBoardIsAsBefore()
{
    ZoomTo(*Form, 1.45);
    const QImage before = DeviceImage(*Form);
    Form->SetColourMarks(true);
    QVERIFY(DeviceImage(*Form) != before);
    Form->SetColourMarks(false);
    QCOMPARE(DeviceImage(*Form), before);
}

// F3 turns the marks on and off during a game, and assistive technology is told so; while a
// praise or a try-again is up it is dropped, like every key.
void ColourMarksTest::theKeyTurnsThemOnAndOff()
{
    QAccessible::installUpdateHandler(Record);
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    Notifications.clear();
    const auto marked = [this] {
        bool all = true;
        for (const TLetterTile *tile : BoardTiles(*Form))
            all = all && tile->MarkShown();
        return Form->ColourMarks() && all;
    };
    QVERIFY(!marked());
    PressKey(*Form, Qt::Key_F3);
    QVERIFY(marked());
    // The next level's letters are marked too.
    Level(2);
    QVERIFY(marked());
    PressKey(*Form, Qt::Key_F3);
    QVERIFY(!Form->ColourMarks());
    QVERIFY(BoardTiles(*Form).first()->MarkShown() == false);
    // The board says its own sentences too (the next level's task): only the marks' are read.
    QCOMPARE(Notifications.filter(QStringLiteral("Метки цветов")),
             QStringList({QStringLiteral("Метки цветов включены"),
                          QStringLiteral("Метки цветов выключены")}));
    // Nothing of it reaches the board's own words: no cursor, no focus moved.
    QVERIFY(!Form->Cursor().Shown());

    TFeedbackWatcher watcher(*Form);
    watcher.OnFirstSight = [this] { PressKey(*Form, Qt::Key_F3); };
    for (int cell : {1, 2, 4, 5, 6})
        Form->PlaceByKey(TileAt(*Form, cell));
    QVERIFY(TurnOver(*Form));
    QVERIFY(watcher.Seen.panelShown);
    QVERIFY(!Form->ColourMarks());
    QCOMPARE(Notifications.filter(QStringLiteral("Метки цветов")).size(), 2);
    QAccessible::installUpdateHandler(nullptr);
}

QTEST_MAIN(ColourMarksTest)
#include "tst_colourmarks.moc"
