// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clickablelabel.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

namespace {
// The label in its role, named as it says; a link carries its address as its value too. Its
// press action clicks it, while it is clickable.
class TClickableAccessible : public QAccessibleWidget
{
public:
    explicit TClickableAccessible(TClickableLabel *label)
        : QAccessibleWidget(label, label->AccessibleRole())
    {
    }

    QAccessible::Role role() const override { return Label()->AccessibleRole(); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return Label()->AccessibleName();
        if (t == QAccessible::Value && role() == QAccessible::Link)
            return Label()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = role() == QAccessible::Link;
        return s;
    }
    QStringList actionNames() const override
    {
        return Label()->Clickable() ? QStringList{pressAction()} : QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        // From the event loop: the caller is not kept waiting for what the click opens.
        if (Label()->Clickable() && name == pressAction())
            QMetaObject::invokeMethod(Label(), &TClickableLabel::clicked, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    TClickableLabel *Label() const { return static_cast<TClickableLabel *>(widget()); }
};

QAccessibleInterface *ClickableFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(TClickableLabel::staticMetaObject.className()))
        return new TClickableAccessible(static_cast<TClickableLabel *>(object));
    return nullptr;
}
} // namespace

TClickableLabel::TClickableLabel(QWidget *parent) : QLabel(parent)
{
    // Before anything asks how this label looks to assistive technology.
    static const bool installed = (QAccessible::installFactory(ClickableFactory), true);
    Q_UNUSED(installed);
}

void TClickableLabel::SetAccessibleRole(QAccessible::Role role, std::function<QString()> name)
{
    Role = role;
    Name = std::move(name);
}

void TClickableLabel::SetClickable(bool clickable)
{
    IsClickable = clickable;
    Pressed = false;
    if (clickable)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void TClickableLabel::mousePressEvent(QMouseEvent *event)
{
    if (!IsClickable)
        return QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        Pressed = true;
    event->accept();
}

void TClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!IsClickable)
        return QLabel::mouseReleaseEvent(event);
    // Letting go outside the label takes the click back, as with a button.
    const bool click = Pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        Pressed = false;
    event->accept();
    if (click)
        emit clicked();
}
