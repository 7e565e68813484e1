// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One letter of the grid that the pupil drags: the bold letter in its colour, and nothing else
// painted, so the board shows through around it and inside its counters.
#pragma once

#include "colourmark.h"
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
    // The zoom is the window's own, read at every placement and paint.
    TLetterTile(const QString &letter, const QColor &color, const TTileFonts &fonts,
                const TZoom &zoom, QWidget *parent);

    QString Letter() const { return LetterText; }
    QColor Color() const { return LetterColor; }
    int Tag = 0; // home-cell number r*6 + c

    // The tile's place and size on the board, in logical pixels, whatever the window's zoom;
    // QWidget's own geometry is in the window's pixels.
    QRect BoardRect() const { return Board; }
    QPoint BoardPos() const { return Board.topLeft(); }
    QSize BoardSize() const { return Board.size(); }
    void MoveOnBoard(QPoint pos);
    // Places the tile in the window's pixels again after the window's zoom changed.
    void FollowZoom();
    // Shows or hides the mark of the letter's colour in the tile's top right corner.
    void ShowMark(bool shown);
    bool MarkShown() const { return Marked; }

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
    // Where the letter box lies in the widget, which reaches beyond it while the mark shows.
    QPoint LetterOffset() const;

    QString LetterText;
    QColor LetterColor;
    QFont BoldFont;
    QRect Board;
    const TZoom &Zoom;
    QPainterPath OutlinePath; // the letter's outline, made at its first filled paint
    std::optional<TMarkShape> Mark;
    bool Marked = false;
};
