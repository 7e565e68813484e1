// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads the real program's board from a screenshot of the whole screen, for the end-to-end
// tests. The client area's origin and size on the screen and the zoom that the screen's rules
// give are passed in; every position is taken from the board's numbers at that zoom.
//   e2e_board check SHOT X Y W H ZOOM      the task line and "?" show, the task clear of "?"; the
//                                          lines stand where the zoom puts them (within one
//                                          pixel at a fractional zoom, exactly at an integer
//                                          one) and every cell shows one letter in one exact
//                                          colour of the letters' table, nothing smoothed
//   e2e_board look SHOT X Y W H ZOOM       prints each slot's and each cell's letter colour and
//                                          the point on the screen where it is
//   e2e_board boxes SHOT X Y W H ZOOM      prints each slot's and each cell's inside, where its
//                                          letter shows, and the grid's, as boxes on the screen
//   e2e_board solve SHOT X Y W H ZOOM      reads the letters of the task colour, finds the word
//                                          and prints one drag a line: "FROM_X FROM_Y TO_X TO_Y"
//   e2e_board feedback SHOT X Y W H ZOOM   the grey panel, the green praise and its picture
//                                          stand where the zoom puts them
//   e2e_board try-again SHOT X Y W H ZOOM  the same with the red try-again
// Exits 1 with the first fault on standard error.
#include "boardgeometry.h"
#include "chars.h"
#include "graphicscolor.h"
#include "lettertile.h"
#include "programlook.h"
#include "tables.h"
#include "zoom.h"
#include "zoomrules.h"

#include <QApplication>
#include <QImage>
#include <QSet>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <optional>

namespace {
[[noreturn]] void Fail(const QString &why)
{
    std::fprintf(stderr, "e2e_board: %s\n", qPrintable(why));
    std::exit(1);
}

const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);

class TBoardShot
{
public:
    TBoardShot(const QImage &screen, QRect client, qreal zoom)
        : Image(screen.copy(client).convertToFormat(QImage::Format_RGB32)),
          Origin(client.topLeft()), Zoom(zoom)
    {
        Logical = TZoomRules::LogicalSize(client.size(), zoom);
        WordLength = FindWordLength();
    }

    TBoardGeometry Geometry() const { return TBoardGeometry(Logical.width(), WordLength, 1, 6); }
    int Edge(int logical) const { return qRound(logical * Zoom); }
    // The pixels of a logical rectangle, never thinner than one.
    QRect Pixels(const QRect &r) const
    {
        const int left = Edge(r.left()), top = Edge(r.top());
        return {left, top, std::max(Edge(r.left() + r.width()) - left, 1),
                std::max(Edge(r.top() + r.height()) - top, 1)};
    }
    QRgb At(int x, int y) const
    {
        return Image.rect().contains(x, y) ? Image.pixel(x, y) : qRgb(1, 2, 3);
    }
    QPoint OnScreen(QPoint pixel) const { return Origin + pixel; }

    // A line of the board, given as its logical rectangle; looked at in the given logical
    // places across it.
    void CheckLine(const QRect &line, bool vertical, const QList<int> &along,
                   const QString &name) const
    {
        const QRect d = Pixels(line);
        const bool integer = Zoom == std::floor(Zoom);
        for (int at : along) {
            const int a = vertical ? Pixels(QRect(0, at, 1, 1)).center().y()
                                   : Pixels(QRect(at, 0, 1, 1)).center().x();
            auto pixel = [&](int across) { return vertical ? At(across, a) : At(a, across); };
            const int from = vertical ? d.left() : d.top();
            const int to = vertical ? d.right() : d.bottom();
            bool found = false, all = true;
            for (int across = from - 1; across <= to + 1; ++across)
                found |= pixel(across) == Black;
            for (int across = from; across <= to; ++across)
                all &= pixel(across) == Black;
            if (!found || (integer && (!all || pixel(from - 1) == Black || pixel(to + 1) == Black)))
                Fail(QStringLiteral("%1 is not at device pixels %2..%3 at %4 (zoom %5)")
                         .arg(name)
                         .arg(from)
                         .arg(to)
                         .arg(at)
                         .arg(Zoom));
        }
    }

    void CheckLines() const
    {
        const TBoardGeometry g = Geometry();
        const int fx = g.FieldX(), fw = g.FieldWidth(), gw = g.GridWidth(), cw = g.CellWidth();
        // The answer row: its 3-pixel frame centred on its edges, and the dividers.
        const QList<int> rowYs{76, 102, 128};
        CheckLine(QRect(fx - 1, 69, 3, 67), true, rowYs, "the answer row's left edge");
        CheckLine(QRect(fx + fw - 1, 69, 3, 67), true, rowYs, "the answer row's right edge");
        QList<int> rowXs;
        for (int i = 0; i < WordLength; ++i)
            rowXs << fx + 64 * i + 20;
        CheckLine(QRect(fx - 1, 69, fw + 3, 3), false, rowXs, "the answer row's top edge");
        CheckLine(QRect(fx - 1, 133, fw + 3, 3), false, rowXs, "the answer row's bottom edge");
        for (int k = 1; k < WordLength; ++k)
            CheckLine(QRect(fx + 64 * k, 70, 1, 65), true, rowYs,
                      QStringLiteral("divider %1").arg(k));
        // The grid: its frame, its column and row lines, looked at near the cells' corners,
        // where no letter stands.
        const QList<int> gridYs{175, 275, 375, 465};
        QList<int> gridXs;
        for (int c = 0; c < 6; ++c)
            gridXs << 10 + c * cw + 8;
        CheckLine(QRect(9, 169, 3, 303), true, gridYs, "the grid's left edge");
        CheckLine(QRect(10 + gw - 1, 169, 3, 303), true, gridYs, "the grid's right edge");
        CheckLine(QRect(9, 169, gw + 3, 3), false, gridXs, "the grid's top edge");
        CheckLine(QRect(9, 469, gw + 3, 3), false, gridXs, "the grid's bottom edge");
        for (int c = 1; c < 6; ++c)
            CheckLine(QRect(10 + c * cw, 170, 1, 301), true, gridYs,
                      QStringLiteral("column line %1").arg(c));
        for (int r = 1; r < 3; ++r)
            CheckLine(QRect(9, 170 + 100 * r, gw + 2, 1), false, gridXs,
                      QStringLiteral("row line %1").arg(r));
    }

    // The one colour other than black and white inside a logical rectangle, with its pixels.
    std::optional<QRgb> LetterIn(const QRect &logical, QRect *box = nullptr,
                                 int *count = nullptr) const
    {
        const QRect d = Pixels(logical);
        std::optional<QRgb> colour;
        QRect glyph;
        int n = 0;
        for (int y = d.top(); y <= d.bottom(); ++y)
            for (int x = d.left(); x <= d.right(); ++x) {
                const QRgb pixel = At(x, y);
                if (pixel == Black || pixel == White)
                    continue;
                if (colour && *colour != pixel)
                    Fail(QStringLiteral("%1 shows %2 and %3: a letter is smoothed or two overlap")
                             .arg(QDebug::toString(logical))
                             .arg(QColor(*colour).name())
                             .arg(QColor(pixel).name()));
                colour = pixel;
                glyph |= QRect(x, y, 1, 1);
                ++n;
            }
        if (box)
            *box = glyph;
        if (count)
            *count = n;
        return colour;
    }
    QRect CellInside(int r, int c) const
    {
        const int cw = Geometry().CellWidth();
        return {10 + c * cw + 3, 170 + 100 * r + 3, cw - 5, 95};
    }
    QRect SlotInside(int i) const { return {Geometry().CellX(i) + 3, 73, 59, 59}; }

    // The task line shows, "?" shows in the top right corner, and the task ends clear of it:
    // nothing of the task runs under "?" or off the window.
    void CheckTitleAndMark() const
    {
        const int w = Logical.width();
        auto inked = [this](const QRect &logical) {
            const QRect d = Pixels(logical).intersected(Image.rect());
            int count = 0;
            for (int y = d.top(); y <= d.bottom(); ++y)
                for (int x = d.left(); x <= d.right(); ++x)
                    count += qGray(Image.pixel(x, y)) < 100;
            return count;
        };
        if (inked(QRect(30, 5, 200, 50)) < 50 * Zoom * Zoom)
            Fail("no task line");
        if (inked(QRect(w - 22, 0, 19, 28)) < 15 * Zoom * Zoom)
            Fail("no \"?\" in the top right corner");
        if (const int ink = inked(QRect(w - 27, 0, 4, 58)))
            Fail(QStringLiteral("the task line runs on under \"?\" (%1 dark pixels just left of it)")
                     .arg(ink));
    }

    void CheckLetters() const
    {
        QSet<QRgb> table;
        for (TGraphicsColor c : LetterColors)
            table.insert(ToQColor(c).rgb());
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 6; ++c) {
                int count = 0;
                const std::optional<QRgb> colour = LetterIn(CellInside(r, c), nullptr, &count);
                if (!colour || count < 100 * Zoom * Zoom)
                    Fail(QStringLiteral("cell (%1, %2) shows no letter").arg(r).arg(c));
                if (!table.contains(*colour))
                    Fail(QStringLiteral("cell (%1, %2) is %3, none of the letters' colours")
                             .arg(r)
                             .arg(c)
                             .arg(QColor(*colour).name()));
            }
    }

    // One line for each slot and each cell: its letter's colour, or "empty", and the point on
    // the screen to press it or drop onto it: the letter's middle, or the place's.
    void Look() const
    {
        QTextStream out(stdout);
        auto line = [&](const QString &place, const QRect &logical) {
            QRect box;
            const std::optional<QRgb> colour = LetterIn(logical, &box);
            const QPoint at = OnScreen(colour ? box.center() : Pixels(logical).center());
            out << place << ' ' << (colour ? QColor(*colour).name() : QStringLiteral("empty"))
                << ' ' << at.x() << ' ' << at.y() << '\n';
        };
        for (int i = 0; i < WordLength; ++i)
            line(QStringLiteral("slot %1").arg(i), SlotInside(i));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 6; ++c)
                line(QStringLiteral("cell %1 %2").arg(r).arg(c), CellInside(r, c));
    }

    // One line for each slot's and each cell's inside and one for the whole grid, as boxes on the
    // screen: "slot 0 X Y W H", "cell 1 2 X Y W H", "grid X Y W H".
    void Boxes() const
    {
        QTextStream out(stdout);
        auto line = [&](const QString &place, const QRect &logical) {
            const QRect box = Pixels(logical).translated(Origin);
            out << place << ' ' << box.x() << ' ' << box.y() << ' ' << box.width() << ' '
                << box.height() << '\n';
        };
        for (int i = 0; i < WordLength; ++i)
            line(QStringLiteral("slot %1").arg(i), SlotInside(i));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 6; ++c)
                line(QStringLiteral("cell %1 %2").arg(r).arg(c), CellInside(r, c));
        const TBoardGeometry g = Geometry();
        line(QStringLiteral("grid"), g.CellRect(0, 0).united(g.CellRect(2, 5)));
    }

    // The glyph of a letter as the program draws it at this zoom, cut to its ink.
    QImage Glyph(const QString &letter) const
    {
        const TZoom zoom(Zoom);
        TLetterTile tile(letter, Qt::black, TTileFonts(QApplication::font()), zoom, nullptr);
        QImage image(tile.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        tile.render(&image);
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == Black)
                    ink |= QRect(x, y, 1, 1);
        return image.copy(ink);
    }

    QString ReadLetter(int r, int c, QRgb colour) const
    {
        QRect box;
        LetterIn(CellInside(r, c), &box);
        QString best;
        int bestDiff = -1;
        for (const QChar letter : Alphabet) {
            const QImage glyph = Glyph(letter);
            if (std::abs(glyph.width() - box.width()) > 1 ||
                std::abs(glyph.height() - box.height()) > 1)
                continue;
            int diff = 0;
            for (int y = 0; y < box.height(); ++y)
                for (int x = 0; x < box.width(); ++x) {
                    const bool ink = At(box.x() + x, box.y() + y) == colour;
                    const bool expected = glyph.rect().contains(x, y) && glyph.pixel(x, y) == Black;
                    diff += ink != expected;
                }
            if (bestDiff < 0 || diff < bestDiff) {
                bestDiff = diff;
                best = letter;
            }
        }
        if (best.isEmpty() || bestDiff > box.width() * box.height() / 20)
            Fail(QStringLiteral("the letter in cell (%1, %2) is none of the alphabet's")
                     .arg(r)
                     .arg(c));
        return best;
    }

    void Solve() const
    {
        for (const TWordColor &task : WordColors) {
            const QRgb colour = ToQColor(task.Color).rgb();
            QMap<QString, QPoint> cellOf; // letter -> its glyph's middle
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 6; ++c) {
                    QRect box;
                    if (LetterIn(CellInside(r, c), &box) == colour)
                        cellOf.insert(ReadLetter(r, c, colour), box.center());
                }
            if (cellOf.size() != WordLength)
                continue;
            for (const QString &word : WordList) {
                if (CharCount(word) != WordLength)
                    continue;
                bool all = true;
                for (const QChar letter : word)
                    all &= cellOf.contains(letter);
                if (!all)
                    continue;
                QTextStream out(stdout);
                for (int i = 0; i < WordLength; ++i) {
                    const QPoint from = OnScreen(cellOf.value(word.at(i)));
                    const QPoint to = OnScreen(Pixels(SlotInside(i)).center());
                    out << from.x() << ' ' << from.y() << ' ' << to.x() << ' ' << to.y() << '\n';
                }
                std::fprintf(stderr, "e2e_board: the word is %s\n", qPrintable(word));
                return;
            }
        }
        Fail("no task colour shows the letters of a word");
    }

    // The praise in green, or the try-again in red.
    void CheckFeedback(QRgb verdict) const
    {
        // The panel's grey edge left of the text box, the verdict in its colour, the picture.
        const QRgb grey = qRgb(0x80, 0x80, 0x80);
        const QRect edge = Pixels(QRect(16, 380, 2, 340));
        for (int y = edge.top(); y <= edge.bottom(); y += 7)
            if (At(edge.left(), y) != grey)
                Fail(QStringLiteral("the panel's edge is %1 at %2,%3")
                         .arg(QColor(At(edge.left(), y)).name())
                         .arg(edge.left())
                         .arg(y));
        auto count = [&](const QRect &logical, auto &&wanted) {
            const QRect d = Pixels(logical);
            int n = 0;
            for (int y = d.top(); y <= d.bottom(); ++y)
                for (int x = d.left(); x <= d.right(); ++x)
                    n += wanted(At(x, y));
            return n;
        };
        const int text = count(QRect(18, 374, 444, 364), [&](QRgb p) { return p == verdict; });
        if (text < 200 * Zoom * Zoom)
            Fail(QStringLiteral("the verdict shows %1 pixels of %2")
                     .arg(text)
                     .arg(QColor(verdict).name()));
        const QRgb background =
            At(Pixels(QRect(470, 365, 1, 1)).x(), Pixels(QRect(470, 365, 1, 1)).y());
        const int picture =
            count(QRect(462, 372, 536, 340), [&](QRgb p) { return p != background; });
        if (picture < 536 * 340 * Zoom * Zoom / 5)
            Fail(QStringLiteral("the picture covers %1 pixels").arg(picture));
    }

private:
    int FindWordLength() const
    {
        // The word's length is the one whose answer row's edges are there, the longest first:
        // the inner lines of a row of six stand where a row of four has its edges.
        for (int n = 6; n >= 4; --n) {
            const TBoardGeometry g(Logical.width(), n, 1, 6);
            const QRect edge = Pixels(QRect(g.FieldX(), 102, 1, 1));
            if (At(edge.x(), edge.y()) == Black &&
                At(Pixels(QRect(g.FieldX() + g.FieldWidth(), 102, 1, 1)).x(), edge.y()) == Black)
                return n;
        }
        Fail(QStringLiteral("no answer row of 4, 5 or 6 letters at zoom %1, logical width %2")
                 .arg(Zoom)
                 .arg(Logical.width()));
    }

    QImage Image;
    QPoint Origin;
    qreal Zoom;
    QSize Logical;
    int WordLength = 0;
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    UseProgramFont();
    const QStringList args = app.arguments();
    if (args.size() != 8)
        Fail("usage: e2e_board check|look|boxes|solve|feedback|try-again SHOT X Y W H ZOOM");
    const QImage screen(args[2]);
    if (screen.isNull())
        Fail("cannot read " + args[2]);
    const QRect client(args[3].toInt(), args[4].toInt(), args[5].toInt(), args[6].toInt());
    const TBoardShot shot(screen, client, args[7].toDouble());
    const QString what = args[1];
    if (what == "check") {
        shot.CheckTitleAndMark();
        shot.CheckLines();
        shot.CheckLetters();
    } else if (what == "look") {
        shot.Look();
    } else if (what == "boxes") {
        shot.Boxes();
    } else if (what == "solve") {
        shot.Solve();
    } else if (what == "feedback") {
        shot.CheckFeedback(ToQColor(clGreen).rgb());
    } else if (what == "try-again") {
        shot.CheckFeedback(ToQColor(clRed).rgb());
    } else {
        Fail("unknown command " + what);
    }
    return 0;
}
