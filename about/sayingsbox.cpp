// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sayingsbox.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

namespace {
// The saying as assistive technology reads it: one text, whole. As a text box a screen reader
// read it line by line, and a pupil who moved onto it heard only its first line
// («Дружбу нельзя купить, её.»); as a text of the window, Orca reads it whole with the rest of
// the window as it opens, and again, whole, when the pupil moves onto it.
class TSayingsBoxAccessible : public QAccessibleWidget
{
public:
    explicit TSayingsBoxAccessible(TSayingsBox *box)
        : QAccessibleWidget(box, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<TSayingsBox *>(widget())->toPlainText()
                                      : QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    if (className == QLatin1String(TSayingsBox::staticMetaObject.className()))
        return new TSayingsBoxAccessible(static_cast<TSayingsBox *>(object));
    return nullptr;
}
} // namespace

TSayingsBox::TSayingsBox(QWidget *parent) : QPlainTextEdit(parent)
{
    static const bool installed = (QAccessible::installFactory(Factory), true);
    Q_UNUSED(installed);
}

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
