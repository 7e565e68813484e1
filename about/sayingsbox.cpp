// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sayingsbox.h"

#include <QMouseEvent>

TSayingsBox::TSayingsBox(QWidget *parent) : QPlainTextEdit(parent) {}

void TSayingsBox::mousePressEvent(QMouseEvent *event)
{
    // A press on selected words would start dragging them, and Qt drags in an event loop of its
    // own, started from the box's timer: a second button or a quick double click during it left
    // that loop waiting for a release it never saw, and the about window answered nothing, its
    // OK and Escape included. A press there starts a new selection instead, as it does anywhere
    // else in the box; Shift still widens the one there is.
    if (event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ShiftModifier)) {
        QTextCursor cursor = textCursor();
        if (cursor.hasSelection()) {
            cursor.clearSelection();
            setTextCursor(cursor);
        }
    }
    QPlainTextEdit::mousePressEvent(event);
}
