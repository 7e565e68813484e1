// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notice.h"

#include <QAccessible>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace Notice {
namespace {

// The window's notification: its text is the last one announced. Qt 6.4 has no announcement
// event, and tells a screen reader that a text changed without the new text; a notification
// that appears is read with its text.
class TNoticeAccessible : public QAccessibleInterface
{
public:
    explicit TNoticeAccessible(QWidget *window) : Window(window) {}

    QString Text;

    bool isValid() const override { return Window; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return Window ? Window->windowHandle() : nullptr; }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(Window);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? Text : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> Window;
};

// One notification for each window, made at its first announcement and dropped with the window.
QHash<const QWidget *, QAccessible::Id> &Notices()
{
    static QHash<const QWidget *, QAccessible::Id> notices;
    return notices;
}

} // namespace

void Announce(QWidget *window, const QString &text)
{
    if (!QAccessible::isActive())
        return;
    QAccessible::Id id = Notices().value(window);
    if (!id) {
        id = QAccessible::registerAccessibleInterface(new TNoticeAccessible(window));
        Notices().insert(window, id);
        QObject::connect(window, &QObject::destroyed, [window] {
            QAccessible::deleteAccessibleInterface(Notices().take(window));
        });
    }
    auto *notice = static_cast<TNoticeAccessible *>(QAccessible::accessibleInterface(id));
    notice->Text = text;
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace Notice
