// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clickablelabel.h"

#include <QMouseEvent>

TClickableLabel::TClickableLabel(QWidget *parent) : QLabel(parent) {}

void TClickableLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Pressed = true;
    event->accept();
}

void TClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go outside the label takes the click back, as with a button.
    const bool click = Pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        Pressed = false;
    event->accept();
    if (click)
        emit clicked();
}
