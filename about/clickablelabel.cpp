// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clickablelabel.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

namespace {
// A link named by the address it shows, which is also its value, as links carry their address;
// its press action clicks it.
class TLinkAccessible : public QAccessibleWidget
{
public:
    explicit TLinkAccessible(TClickableLabel *label) : QAccessibleWidget(label, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Value)
            return Label()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        // From the event loop: the caller is not kept waiting for the browser to start.
        if (name == pressAction())
            QMetaObject::invokeMethod(Label(), &TClickableLabel::clicked, Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    TClickableLabel *Label() const { return static_cast<TClickableLabel *>(widget()); }
};

QAccessibleInterface *LinkFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(TClickableLabel::staticMetaObject.className()))
        return new TLinkAccessible(static_cast<TClickableLabel *>(object));
    return nullptr;
}
} // namespace

TClickableLabel::TClickableLabel(QWidget *parent) : QLabel(parent)
{
    // Before anything asks how this label looks to assistive technology.
    static const bool installed = (QAccessible::installFactory(LinkFactory), true);
    Q_UNUSED(installed);
}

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
