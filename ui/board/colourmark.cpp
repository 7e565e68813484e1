// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "colourmark.h"

#include "graphicscolor.h"
#include "tables.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace {
// Indexed like the letter colours. The hardest pairs to tell apart without colour get the most
// different shapes: red among green and orange letters (a heart, a plus, a moon), blue among
// magenta ones (a circle, a star). The three task colours have the simplest shapes of all.
constexpr std::array<TMarkShape, std::tuple_size_v<TLetterColors>> Shapes = {
    TMarkShape::Star,     // magenta
    TMarkShape::Plus,     // green
    TMarkShape::Square,   // light green
    TMarkShape::Circle,   // blue
    TMarkShape::Moon,     // orange
    TMarkShape::Triangle, // grey
    TMarkShape::Diamond,  // cyan
    TMarkShape::Heart,    // red
};

// The mark's box on a letter box: its right edge this far right of the box's, its bottom this
// far below the box's top. A capital's top lies 11 pixels below the box's top; the breve of "Й"
// and the dots of "Ё" end 11 pixels left of the box's right edge. In the answer row the widest
// letter, "Ю", leaves 3 pixels to its slot's edge.
constexpr int RightBeyondBox = 5;
constexpr int BottomInBox = 9;

// Nearly black: dark on the white board whatever the letter's colour, and a shade off the board
// lines' black, so that a mark is never taken for a line.
const QColor MarkColor(0x20, 0x20, 0x20);

QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// The shape in a box of side 1 at the origin.
QPainterPath Outline(TMarkShape shape)
{
    QPainterPath path;
    switch (shape) {
    case TMarkShape::Circle:
        path.addEllipse(QRectF(0.06, 0.06, 0.88, 0.88));
        break;
    case TMarkShape::Square:
        path.addRect(QRectF(0.04, 0.04, 0.92, 0.92));
        break;
    case TMarkShape::Triangle:
        path = Polygon({{0.5, 0.02}, {1.0, 0.92}, {0.0, 0.92}});
        break;
    case TMarkShape::Diamond:
        path = Polygon({{0.5, 0.0}, {1.0, 0.5}, {0.5, 1.0}, {0.0, 0.5}});
        break;
    case TMarkShape::Plus:
        path = Polygon({{0.32, 0.0},
                        {0.68, 0.0},
                        {0.68, 0.32},
                        {1.0, 0.32},
                        {1.0, 0.68},
                        {0.68, 0.68},
                        {0.68, 1.0},
                        {0.32, 1.0},
                        {0.32, 0.68},
                        {0.0, 0.68},
                        {0.0, 0.32},
                        {0.32, 0.32}});
        break;
    case TMarkShape::Star: {
        // Five points, fat enough to stay a star when small.
        QPolygonF points;
        for (int i = 0; i < 10; ++i) {
            const double radius = i % 2 ? 0.24 : 0.54;
            const double angle = M_PI * (i / 5.0 - 0.5);
            points << QPointF(0.5 + radius * std::cos(angle), 0.56 + radius * std::sin(angle));
        }
        path.addPolygon(points);
        path.closeSubpath();
        break;
    }
    case TMarkShape::Heart:
        path.addEllipse(QRectF(0.0, 0.06, 0.54, 0.54));
        path.addEllipse(QRectF(0.46, 0.06, 0.54, 0.54));
        path.addPolygon(QPolygonF({QPointF(0.04, 0.46), QPointF(0.96, 0.46), QPointF(0.5, 0.96)}));
        path.setFillRule(Qt::WindingFill);
        path = path.simplified();
        break;
    case TMarkShape::Moon: {
        // A fat crescent opening to the right, as a child draws the new moon.
        QPainterPath disc, bite;
        disc.addEllipse(QRectF(0.02, 0.02, 0.96, 0.96));
        bite.addEllipse(QRectF(0.4, 0.0, 0.72, 0.72));
        path = disc.subtracted(bite);
        break;
    }
    }
    return path;
}

} // namespace

namespace ColourMark {

std::optional<TMarkShape> ShapeOf(const QColor &color)
{
    for (std::size_t i = 0; i < LetterColors.size(); ++i)
        if (ToQColor(LetterColors[i]) == color)
            return Shapes[i];
    return std::nullopt;
}

QRect OnTile(QSize letterBox)
{
    return {letterBox.width() + RightBeyondBox - Size, BottomInBox - Size, Size, Size};
}

QMargins TileReach()
{
    // A pixel more each way, for the mark's corner rounded to the nearest device pixel.
    return {0, Size - BottomInBox + 1, RightBeyondBox + 1, 0};
}

QRect DeviceBox(QPointF deviceTopLeft, qreal scale)
{
    const int side = std::max(1, qRound(Size * scale));
    return {deviceTopLeft.toPoint(), QSize(side, side)};
}

void Paint(QPainter &painter, TMarkShape shape, const QRect &deviceBox)
{
    painter.save();
    painter.translate(deviceBox.topLeft());
    painter.scale(deviceBox.width(), deviceBox.height());
    const QPainterPath path = Outline(shape);
    // The rim: a device pixel or so around the shape, scaled with it, and unsmoothed, so that
    // every smoothed pixel of the shape's edge lies on its white, over a line or not.
    const qreal rim = std::max(1.0, deviceBox.width() / qreal(Size)) / deviceBox.width();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.strokePath(path, QPen(Qt::white, 2 * rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, MarkColor);
    painter.restore();
}

void PaintInTitle(QWidget *window, const QLabel &title, const TWordColor &colour, qreal zoom)
{
    const auto shape = ShapeOf(ToQColor(colour.Color));
    if (!shape)
        return;
    // The window paints under the title's text, which draws only its letters.
    const QString text = title.text();
    const QString &name = colour.ColorName;
    const int nameAt = text.lastIndexOf(name);
    if (nameAt < 0)
        return;
    const QFontMetrics metrics = title.fontMetrics();
    const QRect inside = title.contentsRect();
    const qreal ratio = window->devicePixelRatioF();
    const int textTop = inside.top() + (inside.height() - metrics.height()) / 2;
    const QPointF corner(title.x() + inside.left() +
                             metrics.horizontalAdvance(text.left(nameAt + name.size())) + zoom,
                         title.y() + textTop + metrics.ascent() - metrics.xHeight() -
                             (2 + Size) * zoom);
    QPainter painter(window);
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    Paint(painter, *shape, DeviceBox(corner * ratio, zoom * ratio));
}

} // namespace ColourMark
