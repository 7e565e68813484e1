// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Compares the texts of a screenshot of the page with the desktop's own: the desktop's windows
// are made here, offscreen, their labels and the sayings' box drawn by this Qt in the same face,
// and each is looked for in the shot where the page shows it. Every glyph the desktop draws
// must be there with about as much ink, and nothing else beside it, so that a letter the page
// leaves out (a face or a raster feature its Qt lacks) fails, naming its place.
//   e2e_text task SHOT X Y          the task line of level 1, its colour whichever of the three
//                                   the shot shows; X Y: the client area's origin at zoom 1
//   e2e_text about SHOT X Y W H     the about window's labels and the saying on display (one of
//                                   the 34); X Y W H: the window with its frame, at zoom 1
// Prints what it compared; exits 1 with the first fault on standard error, the desktop's and
// the page's pictures of it written beside the shot.
#include "programlook.h"
#include "sayings.h"
#include "tables.h"
#include "uMain.h"
#include "uabout.h"
#include "zoomrules.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {
[[noreturn]] void Fail(const QString &why)
{
    std::fprintf(stderr, "e2e_text: %s\n", qPrintable(why));
    std::exit(1);
}

// How far a pixel is from the background: the ink of anti-aliased text, 0..255.
class TInk
{
public:
    TInk(const QImage &image, QRgb background)
        : Image(image.convertToFormat(QImage::Format_RGB32)), Background(background)
    {
    }
    int At(int x, int y) const
    {
        if (!Image.rect().contains(x, y))
            return 0;
        const QRgb p = Image.pixel(x, y);
        return std::max({std::abs(qRed(p) - qRed(Background)),
                         std::abs(qGreen(p) - qGreen(Background)),
                         std::abs(qBlue(p) - qBlue(Background))});
    }
    QSize Size() const { return Image.size(); }
    const QImage &Picture() const { return Image; }

private:
    QImage Image;
    QRgb Background;
};

// The colour most of a picture has.
QRgb MostCommon(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return best;
}

// Where a pixel counts as part of a glyph.
constexpr int Inked = 64;

class TScreen
{
public:
    explicit TScreen(const QString &path) : Path(path), Image(path)
    {
        if (Image.isNull())
            Fail("cannot read " + path);
        Image = Image.convertToFormat(QImage::Format_RGB32);
    }

    // The desktop's picture of a text, looked for in the shot within the given area of its
    // top-left corner: how far it is from it there (0 the same), and where.
    std::pair<qint64, QPoint> BestPlace(const QImage &desktop, const QRect &corners) const
    {
        const TInk expected(desktop, MostCommon(desktop));
        const QRect area(corners.topLeft(), corners.size() + desktop.size());
        const QImage region = Image.copy(area);
        const TInk seen(region, MostCommon(region));
        qint64 best = -1;
        QPoint at;
        for (int y = 0; y < corners.height(); ++y)
            for (int x = 0; x < corners.width(); ++x) {
                qint64 diff = 0;
                for (int v = 0; v < desktop.height() && (best < 0 || diff < best); ++v)
                    for (int u = 0; u < desktop.width(); ++u)
                        diff += std::abs(expected.At(u, v) - seen.At(x + u, y + v));
                if (best < 0 || diff < best) {
                    best = diff;
                    at = corners.topLeft() + QPoint(x, y);
                }
            }
        return {best, at};
    }

    // Fails unless the shot shows the desktop's picture of a text at the given place: each of
    // its glyphs (each run of inked columns in each line of text) with within a fifth of the
    // desktop's ink (the same face drawn unhinted by both Qts gives the same to a per cent),
    // and no more than a fiftieth of that ink of its own away from the desktop's glyphs. Each
    // line is found on its own, within a pixel or two: two Qts may space lines a pixel apart.
    void Compare(const QImage &desktop, QPoint at, const QString &name) const
    {
        auto fail = [&](const QString &why) {
            const QString stem = Path.chopped(4) + "-" + QString(name).replace(' ', '-');
            desktop.save(stem + "-desktop.png");
            Image.copy(QRect(at, desktop.size())).save(stem + "-page.png");
            Fail(QStringLiteral("%1 at %2,%3: %4 (pictures: %5-desktop.png, -page.png)")
                     .arg(name)
                     .arg(at.x())
                     .arg(at.y())
                     .arg(why, stem));
        };
        // The lines of text: runs of rows with ink, each taken with two rows more either way.
        const TInk whole(desktop, MostCommon(desktop));
        QList<std::pair<int, int>> lines;
        for (int y = 0; y < desktop.height(); ++y) {
            bool ink = false;
            for (int x = 0; x < desktop.width() && !ink; ++x)
                ink = whole.At(x, y) >= Inked;
            if (ink && (lines.isEmpty() || lines.last().second != y - 1))
                lines.append({y, y});
            else if (ink)
                lines.last().second = y;
        }
        if (lines.isEmpty())
            fail("the desktop shows no text here");
        int glyphs = 0;
        for (int l = 0; l < lines.size(); ++l) {
            const int top = std::max(lines[l].first - 2, 0);
            const int bottom = std::min(lines[l].second + 2, int(desktop.height()) - 1);
            const QImage line = desktop.copy(0, top, desktop.width(), bottom - top + 1);
            const QPoint place =
                BestPlace(line, QRect(at + QPoint(-2, top - 2), QSize(5, 5))).second;
            const QString why = CompareLine(line, place, &glyphs);
            if (!why.isEmpty())
                fail(QStringLiteral("line %1: %2").arg(l + 1).arg(why));
        }
        QTextStream(stdout) << "the page shows " << name << " as the desktop does: " << glyphs
                            << " glyphs in " << lines.size() << " line(s) at " << at.x() << ','
                            << at.y() << '\n';
    }

    // One line of text of the desktop's against the shot at the given place: what is wrong,
    // or nothing. Counts the glyphs.
    QString CompareLine(const QImage &desktop, QPoint at, int *glyphs) const
    {
        const QImage page = Image.copy(QRect(at, desktop.size()));
        const TInk expected(desktop, MostCommon(desktop));
        const TInk seen(page, MostCommon(page));
        const int w = desktop.width(), h = desktop.height();
        auto inked = [&](int column) {
            for (int y = 0; y < h; ++y)
                if (expected.At(column, y) >= Inked)
                    return true;
            return false;
        };
        qint64 total = 0;
        for (int x = 0; x < w;) {
            if (!inked(x)) {
                ++x;
                continue;
            }
            int right = x;
            while (right + 1 < w && inked(right + 1))
                ++right;
            // A pixel around it either way: the two Qts place a glyph a fraction apart.
            qint64 want = 0, got = 0;
            for (int y = 0; y < h; ++y)
                for (int u = std::max(x - 1, 0); u <= std::min(right + 1, w - 1); ++u) {
                    want += expected.At(u, y);
                    got += seen.At(u, y);
                }
            if (got * 5 < want * 4 || got * 4 > want * 5)
                return QStringLiteral("the glyph at x %1..%2 has %3% of the desktop's ink")
                    .arg(x)
                    .arg(right)
                    .arg(want ? got * 100 / want : 0);
            ++*glyphs;
            total += want;
            x = right + 1;
        }
        // Ink where the desktop has none within two pixels: a glyph of the wrong shape, a box
        // for a missing character, or text where there should be none.
        qint64 stray = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                bool near = false;
                for (int v = y - 2; v <= y + 2 && !near; ++v)
                    for (int u = x - 2; u <= x + 2 && !near; ++u)
                        near = expected.At(u, v) > 0;
                if (!near)
                    stray += seen.At(x, y);
            }
        if (stray * 50 > total)
            return QStringLiteral("ink where the desktop has none, %1% of its text's")
                .arg(stray * 100 / total);
        return {};
    }

    // Compares the best of the desktop's candidate pictures of one text; where it was found.
    QPoint CompareBest(const QList<QImage> &candidates, const QRect &corners,
                       const QString &name) const
    {
        std::optional<std::pair<qint64, QPoint>> best;
        int which = 0;
        for (int i = 0; i < candidates.size(); ++i) {
            const auto place = BestPlace(candidates[i], corners);
            if (!best || place.first < best->first) {
                best = place;
                which = i;
            }
        }
        Compare(candidates[which], best->second, name);
        return best->second;
    }

private:
    QString Path;
    QImage Image;
};

// A widget as the desktop draws it, at zoom 1 and one device pixel a pixel.
QImage Drawn(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where the page may place a text whose desktop place is given: a few pixels either way, for
// the frame and the title bar that the page draws its own way.
QRect Around(QPoint designed, int up, int down)
{
    return {designed.x() - 6, designed.y() - up, 13, up + down + 1};
}

void CompareTask(const TScreen &screen, QPoint origin)
{
    TForm1 form;
    form.show();
    // The offscreen screen is smaller than the laid-out window, which would zoom it down.
    form.resize(TZoomRules::LaidOutSize);
    form.SetZoom(1, TZoomRules::LaidOutSize);
    auto *title = form.findChild<QLabel *>(QStringLiteral("Label1"));
    QList<QImage> candidates;
    for (const TWordColor &colour : WordColors) {
        form.Game().Tasks[1].Color = colour;
        form.Game().StartLevel(1);
        candidates << Drawn(title);
    }
    screen.CompareBest(candidates, Around(origin + title->pos(), 4, 4),
                       QStringLiteral("the task line"));
}

void CompareAbout(const TScreen &screen, const QRect &window)
{
    // The texts the about window leaves at the default size are drawn in the page's: QFont's
    // 12 points, 16 pixels at the page's 96 dots an inch (a desktop gives its own, 9 or 10).
    QFont font = QApplication::font();
    font.setPointSize(12);
    QApplication::setFont(font);
    TAboutForm about;
    about.show();
    // The title line finds the client area, below the page's title bar (at most 40 pixels);
    // everything else stands where the form puts it from there, within a pixel or two.
    auto *title = about.findChild<QLabel *>(QStringLiteral("Label1"));
    const QPoint found =
        screen.CompareBest({Drawn(title)}, Around(window.topLeft() + title->pos(), 2, 40),
                           QStringLiteral("the about window's title line"));
    const QPoint client = found - title->pos();
    auto near = [&](QPoint designed) {
        return QRect(client + designed - QPoint(2, 2), QSize(5, 5));
    };
    for (QLabel *label : about.findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label == title || label->text().isEmpty() || !label->isVisible())
            continue;
        screen.CompareBest({Drawn(label)}, near(label->pos()),
                           QStringLiteral("the about window's «%1»").arg(label->text()));
    }
    // The saying on display, whichever it is: the box's text as the desktop lays it out, its
    // frame and scroll bar left out.
    auto *memo = about.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    QWidget *viewport = memo->viewport();
    QList<QImage> candidates;
    for (const QString &saying : Sayings) {
        memo->setPlainText(saying);
        memo->verticalScrollBar()->setValue(0);
        candidates << Drawn(viewport);
    }
    screen.CompareBest(candidates, near(memo->pos() + viewport->pos()),
                       QStringLiteral("the saying"));
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    UseProgramFont();
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == "task") {
        CompareTask(TScreen(args[2]), {args[3].toInt(), args[4].toInt()});
    } else if (args.size() == 7 && args[1] == "about") {
        CompareAbout(TScreen(args[2]),
                     {args[3].toInt(), args[4].toInt(), args[5].toInt(), args[6].toInt()});
    } else {
        Fail("usage: e2e_text task SHOT X Y | e2e_text about SHOT X Y W H");
    }
    return 0;
}
