// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a picture looks like to a pupil without one of the three kinds of cone: the simulation of
// Machado, Oliveira and Fernandes (2009) at full severity, its matrices applied to linear RGB.
#pragma once

#include <QHash>
#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>

enum class TColourVision
{
    Deuteranopia, // no green cones: red, green and orange draw close
    Protanopia,   // no red cones: blue and magenta draw close as well
    Tritanopia,   // no blue cones
};

namespace ColourVision {

using TMatrix = std::array<std::array<double, 3>, 3>;

// The published matrices for severity 1.0, rows giving the simulated red, green and blue.
inline const TMatrix &MatrixOf(TColourVision vision)
{
    static const TMatrix deuteranopia = {{{0.367322, 0.860646, -0.227968},
                                          {0.280085, 0.672501, 0.047413},
                                          {-0.011820, 0.042940, 0.968881}}};
    static const TMatrix protanopia = {{{0.152286, 1.052583, -0.204868},
                                        {0.114503, 0.786281, 0.099216},
                                        {-0.003882, -0.048116, 1.051998}}};
    static const TMatrix tritanopia = {{{1.255528, -0.076749, -0.178779},
                                        {-0.078411, 0.930809, 0.147602},
                                        {0.004733, 0.691367, 0.303900}}};
    switch (vision) {
    case TColourVision::Deuteranopia:
        return deuteranopia;
    case TColourVision::Protanopia:
        return protanopia;
    case TColourVision::Tritanopia:
        break;
    }
    return tritanopia;
}

inline double ToLinear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline int FromLinear(double linear)
{
    const double c = std::clamp(linear, 0.0, 1.0);
    const double s = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return int(std::lround(s * 255));
}

inline QRgb Simulate(QRgb rgb, TColourVision vision)
{
    const TMatrix &m = MatrixOf(vision);
    const std::array<double, 3> in = {ToLinear(qRed(rgb)), ToLinear(qGreen(rgb)),
                                      ToLinear(qBlue(rgb))};
    std::array<int, 3> out{};
    for (int row = 0; row < 3; ++row)
        out[row] = FromLinear(m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2]);
    return qRgba(out[0], out[1], out[2], qAlpha(rgb));
}

// The whole picture as the pupil sees it; its colours are taken as sRGB. A board has few
// colours, each worked out once.
inline QImage Simulate(const QImage &picture, TColourVision vision)
{
    QImage seen = picture.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, QRgb> known;
    for (int y = 0; y < seen.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(seen.scanLine(y));
        for (int x = 0; x < seen.width(); ++x) {
            auto found = known.constFind(line[x]);
            if (found == known.cend())
                found = known.insert(line[x], Simulate(line[x], vision));
            line[x] = *found;
        }
    }
    return seen;
}

// How far apart two colours look (CIE 1976 ΔE in L*a*b*, D65): below about 10 a child takes them
// for one colour at a glance.
inline double Difference(QRgb a, QRgb b)
{
    const auto lab = [](QRgb c) {
        const double r = ToLinear(qRed(c)), g = ToLinear(qGreen(c)), bl = ToLinear(qBlue(c));
        const double x = (0.4124 * r + 0.3576 * g + 0.1805 * bl) / 0.95047;
        const double y = 0.2126 * r + 0.7152 * g + 0.0722 * bl;
        const double z = (0.0193 * r + 0.1192 * g + 0.9505 * bl) / 1.08883;
        const auto f = [](double t) {
            return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
        };
        return std::array<double, 3>{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
    };
    const auto p = lab(a), q = lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

} // namespace ColourVision
