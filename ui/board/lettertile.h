// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One letter of the grid that the pupil drags: the bold letter in its colour, and nothing else
// painted, so the board shows through around it and inside its counters.
#pragma once

#include "zoom.h"

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QWidget>

// The faces of every tile, made once from the interface face: the letter is measured in the
// regular one at 40 points and drawn in the bold one, unsmoothed.
struct TTileFonts
{
    explicit TTileFonts(const QFont &face);
    QFont Regular;
    QFont Bold;
};

class TLetterTile : public QWidget
{
    Q_OBJECT

public:
    TLetterTile(const QString &letter, const QColor &color, const TTileFonts &fonts,
                QWidget *parent);

    QString Letter() const { return LetterText; }
    QColor Color() const { return LetterColor; }
    int Tag = 0; // home-cell number r*6 + c

    // A tile's place and size are its place on the board, in logical pixels, whatever the
    // window's zoom. These hide QWidget's own, which are in the window's pixels.
    void move(int x, int y);
    void move(const QPoint &pos) { move(pos.x(), pos.y()); }
    QPoint pos() const { return Board.topLeft(); }
    int x() const { return Board.x(); }
    int y() const { return Board.y(); }
    QSize size() const { return Board.size(); }
    int width() const { return Board.width(); }
    int height() const { return Board.height(); }
    QRect geometry() const { return Board; }

    // Places the tile in the window's pixels for the zoom; its board place stays.
    void SetZoom(const TZoom &zoom);

    // Asks for the tile to be put into the answer row, as Space does on its cell. Answered from
    // the event loop, so a caller such as assistive technology is not kept waiting through the
    // feedback that may follow.
    void Activate();

signals:
    void Activated(TLetterTile *Sender);
    void MouseDown(TLetterTile *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                   int Y);
    void MouseMove(TLetterTile *Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void MouseUp(TLetterTile *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                 int Y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The pointer's place in the tile, in logical pixels.
    QPoint BoardPoint(const QMouseEvent *event) const;
    const QPainterPath &Outline();

    QString LetterText;
    QColor LetterColor;
    QFont BoldFont;
    QRect Board;
    TZoom Zoom;
    QPainterPath OutlinePath; // the letter's outline, made at its first filled paint
};
