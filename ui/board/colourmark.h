// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The colour marks: for a pupil who does not see the colours as others do, each letter colour
// also has a small dark shape, drawn in the top right corner of every letter of that colour and
// beside the colour's name in the task. Eight shapes a six-year-old names at a glance, none of
// them the same as another turned or mirrored: circle, square, triangle, star, heart, plus,
// diamond and moon.
#pragma once

#include <QMargins>
#include <QRect>

#include <optional>

class QColor;
class QLabel;
class QPainter;
class QWidget;
struct TWordColor;

enum class TMarkShape
{
    Star,
    Plus,
    Square,
    Circle,
    Moon,
    Triangle,
    Diamond,
    Heart,
};

namespace ColourMark {

// The mark's side, in logical pixels: as large as the corner above a capital allows.
constexpr int Size = 15;

// The shape that stands for a letter colour; none for a colour no letter has.
std::optional<TMarkShape> ShapeOf(const QColor &color);

// Where the mark stands on a tile whose letter box has this size, in the box's logical pixels:
// above the capital's top and right of the breve of "Й" and the dots of "Ё", so it never covers
// a letter, reaching a little above and right of the box.
QRect OnTile(QSize letterBox);
// How far a marked tile reaches beyond its letter box, in logical pixels.
QMargins TileReach();

// The mark's box in device pixels, its top-left corner given in device pixels and the scale in
// device pixels per logical pixel: the corner on the nearest whole device pixel and the side the
// same wherever it stands, so that every mark of one shape is drawn pixel for pixel alike.
QRect DeviceBox(QPointF deviceTopLeft, qreal scale);
// Paints the mark, dark with a thin white rim that parts it from a board line under it, into
// a device box; the painter draws in device pixels.
void Paint(QPainter &painter, TMarkShape shape, const QRect &deviceBox);

// Paints the mark of the task's colour right after the colour's name in the task line title, on
// window, the title's parent, from its paint event, at the window's zoom: above the small letters
// that follow the name, as the mark stands at a letter's top right on the tiles, so that the
// title keeps its words and its width. Nothing where the title does not name the colour.
void PaintInTitle(QWidget *window, const QLabel &title, const TWordColor &colour, qreal zoom);

} // namespace ColourMark
