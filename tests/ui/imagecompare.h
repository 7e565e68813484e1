// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing pictures that are scaled, and so may differ by smoothing, not pixel for pixel.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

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
