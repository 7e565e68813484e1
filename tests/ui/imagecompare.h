// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing pictures that are scaled, and so may differ by smoothing, not pixel for pixel; and
// boards drawn by other builds of the font rasteriser, whose letters' edges may fall a pixel apart.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdlib>

// How far apart two images of one size are: the mean difference over all channels, 0..255.
inline double MeanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * a.width() * a.height());
}

// picture drawn from the top-left corner of a box of the given device size, over background.
inline QImage InBox(const QImage &picture, QSize box, const QColor &background)
{
    QImage image(box, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter(&image).drawImage(0, 0, picture);
    return image;
}

// Whether colour is found at (x, y) of image or at one of its eight neighbours.
inline bool ColourWithinOnePixel(const QImage &image, int x, int y, QRgb colour)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < image.width() && ny < image.height() &&
                image.pixel(nx, ny) == colour)
                return true;
        }
    return false;
}

// How many pixels may differ between two rasterisers' drawings of one board. FreeType 2.12 and
// 2.13 put 11 of the board's glyph-edge pixels elsewhere; one letter drawn a whole pixel off
// changes some 240.
constexpr int MostGlyphEdgePixels = 60;

// What differs between a board drawn here and a reference drawing of the same board made with
// another FreeType, or an empty string if nothing does that a pupil could see. Letters are
// drawn unsmoothed in their exact colours, so a pixel that differs only because a glyph's
// edge fell a pixel apart finds its colour within one pixel in the other drawing, both ways;
// a letter missing, changed, moved or recoloured, a tile or a line moved, a cursor frame drawn,
// each leaves pixels whose colour is nowhere near in the other drawing, or more differing
// pixels than edges account for.
inline QString BoardDifference(const QImage &board, const QImage &reference)
{
    if (board.size() != reference.size())
        return QStringLiteral("the board is %1x%2, the reference %3x%4")
            .arg(board.width())
            .arg(board.height())
            .arg(reference.width())
            .arg(reference.height());
    int differing = 0, unexplained = 0;
    QString first;
    for (int y = 0; y < board.height(); ++y)
        for (int x = 0; x < board.width(); ++x) {
            const QRgb here = board.pixel(x, y), there = reference.pixel(x, y);
            if (here == there)
                continue;
            ++differing;
            if (ColourWithinOnePixel(reference, x, y, here) &&
                ColourWithinOnePixel(board, x, y, there))
                continue;
            if (unexplained++ == 0)
                first = QStringLiteral("(%1, %2) is %3 here, %4 in the reference")
                            .arg(x)
                            .arg(y)
                            .arg(QColor(here).name(), QColor(there).name());
        }
    if (unexplained)
        return QStringLiteral("%1 pixels differ, %2 of them not at a glyph's edge, first %3")
            .arg(differing)
            .arg(unexplained)
            .arg(first);
    if (differing > MostGlyphEdgePixels)
        return QStringLiteral("%1 pixels at glyphs' edges differ, more than another rasteriser "
                              "moves (%2)")
            .arg(differing)
            .arg(MostGlyphEdgePixels);
    return {};
}
