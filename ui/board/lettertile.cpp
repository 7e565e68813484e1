// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lettertile.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

TTileFonts::TTileFonts(const QFont &face) : Regular(face)
{
    Regular.setPointSize(40);
    Regular.setBold(false);
    Bold = Regular;
    Bold.setBold(true);
    // Every pixel of the glyph is exactly the letter's colour: no smoothed edges.
    Bold.setStyleStrategy(QFont::NoAntialias);
}

TLetterTile::TLetterTile(const QString &letter, const QColor &color, const TTileFonts &fonts,
                         const TZoom &zoom, QWidget *parent)
    : QWidget(parent), LetterText(letter), LetterColor(color), BoldFont(fonts.Bold), Zoom(zoom),
      Mark(ColourMark::ShapeOf(color))
{
    // Sized from the regular letter; the bold one is drawn in a box 3 pixels wider.
    const QFontMetrics regular(fonts.Regular);
    Board.setSize(QSize(regular.horizontalAdvance(letter) + 3, regular.height()));
    FollowZoom();
    setCursor(Qt::PointingHandCursor);
}

void TLetterTile::MoveOnBoard(QPoint pos)
{
    Board.moveTo(pos);
    FollowZoom();
}

void TLetterTile::FollowZoom()
{
    setGeometry(Zoom.ToWindow(Marked ? Board.marginsAdded(ColourMark::TileReach()) : Board));
}

void TLetterTile::ShowMark(bool shown)
{
    if (shown == Marked || !Mark)
        return;
    Marked = shown;
    FollowZoom();
    update();
}

QPoint TLetterTile::LetterOffset() const
{
    return Zoom.ToWindow(Board).topLeft() - geometry().topLeft();
}

QPoint TLetterTile::BoardPoint(const QMouseEvent *event) const
{
    if (Zoom.IsOne())
        return event->position().toPoint() - LetterOffset();
    return Zoom.ToLogical(mapToParent(event->position())) - Board.topLeft();
}

const QPainterPath &TLetterTile::Outline()
{
    if (OutlinePath.isEmpty())
        OutlinePath.addText(0, QFontMetricsF(BoldFont).ascent(), BoldFont, LetterText);
    return OutlinePath;
}

void TLetterTile::Activate()
{
    QMetaObject::invokeMethod(
        this, [this] { emit Activated(this); }, Qt::QueuedConnection);
}

void TLetterTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (Marked) {
        // Under the letter, whose pixels its rim must not take; in device pixels, so that every
        // mark of one colour is drawn alike.
        const qreal ratio = devicePixelRatioF();
        const QPointF corner =
            (QPointF(LetterOffset()) +
             QPointF(ColourMark::OnTile(Board.size()).topLeft()) * Zoom.Value()) *
            ratio;
        painter.save();
        painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        ColourMark::Paint(painter, *Mark, ColourMark::DeviceBox(corner, Zoom.Value() * ratio));
        painter.restore();
    }
    painter.translate(LetterOffset());
    if (Zoom.IsOne() && !painter.deviceTransform().isScaling()) {
        painter.setFont(BoldFont);
        painter.setPen(LetterColor);
        painter.drawText(QRect(QPoint(), Board.size()),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, LetterText);
        return;
    }
    // Zoomed, or on a high-DPI screen, the letter is too large for Qt's glyph cache, and Qt then
    // fills its outline smoothed whatever the font asks; the outline is filled here without
    // smoothing, at the zoomed size.
    painter.scale(Zoom.Value(), Zoom.Value());
    painter.fillPath(Outline(), LetterColor);
}

void TLetterTile::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = BoardPoint(event);
    emit MouseDown(this, event->button(), event->modifiers(), p.x(), p.y());
}

void TLetterTile::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = BoardPoint(event);
    emit MouseMove(this, event->modifiers(), p.x(), p.y());
}

void TLetterTile::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = BoardPoint(event);
    // The board handles the release; a row it fills is judged from the event loop, and the tile
    // freed with its level only after that, so the tile outlives its release.
    emit MouseUp(this, event->button(), event->modifiers(), p.x(), p.y());
}
