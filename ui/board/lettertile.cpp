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
    : QWidget(parent), LetterText(letter), LetterColor(color), BoldFont(fonts.Bold), Zoom(zoom)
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
    setGeometry(Zoom.ToWindow(Board));
}

QPoint TLetterTile::BoardPoint(const QMouseEvent *event) const
{
    if (Zoom.IsOne())
        return event->position().toPoint();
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
    if (Zoom.IsOne() && !painter.deviceTransform().isScaling()) {
        painter.setFont(BoldFont);
        painter.setPen(LetterColor);
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, LetterText);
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
    // The window may free this tile while handling the release: nothing follows the emit.
    emit MouseUp(this, event->button(), event->modifiers(), p.x(), p.y());
}
