// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology would have read of the window, recorded as Qt tells it: the window
// tests of assistive technology listen through it as a screen reader would.
#pragma once

#include <QAccessible>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtTest/QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace AccessibilityRecorder {
// An event as assistive technology would have read it when it came.
struct TSeenEvent
{
    QAccessible::Event Type;
    QAccessible::Role Role;
    QString Name;
    QString Description;
    const QObject *Object;
};

inline QList<TSeenEvent> Seen;

inline void Record(QAccessibleEvent *event)
{
    // The interface of an object in its destructor is not asked for, as no screen reader can.
    if (event->type() == QAccessible::ObjectDestroyed)
        return;
    QAccessibleInterface *iface = event->accessibleInterface();
    if (!iface || !iface->isValid())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8 announces a sentence as such; Qt 6.4 shows it as a notification.
    if (event->type() == QAccessible::Announcement) {
        Seen.append({QAccessible::ObjectShow, QAccessible::Notification,
                     static_cast<QAccessibleAnnouncementEvent *>(event)->message(), QString(),
                     nullptr});
        return;
    }
#endif
    Seen.append({event->type(), iface->role(), iface->text(QAccessible::Name),
                 iface->text(QAccessible::Description), event->object()});
}

// The names carried by the events of one type from objects in one role, in order.
inline QStringList NamesOf(QAccessible::Event type, QAccessible::Role role)
{
    QStringList names;
    for (const TSeenEvent &event : std::as_const(Seen))
        if (event.Type == type && event.Role == role)
            names << event.Name;
    return names;
}

// What took the focus, in order: "letter Р" for a tile, "board" for the window.
inline QStringList FocusTrail()
{
    QStringList trail;
    for (const TSeenEvent &event : std::as_const(Seen)) {
        if (event.Type != QAccessible::Focus)
            continue;
        trail << (event.Role == QAccessible::Window ? QStringLiteral("board")
                                                    : QStringLiteral("letter ") + event.Name);
    }
    return trail;
}

// What was announced, in order: each sentence that a screen reader says without a move of the
// focus.
inline QStringList Announced()
{
    return NamesOf(QAccessible::ObjectShow, QAccessible::Notification);
}

// What was announced so far, of the levels built before the test's own, is left behind.
inline void ForgetWhatWasSeen()
{
    QCoreApplication::processEvents();
    Seen.clear();
}

// As a screen reader would: listening makes Qt tell about every change.
inline void Listen()
{
    QAccessible::installUpdateHandler(Record);
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QVERIFY(QAccessible::isActive());
}
} // namespace AccessibilityRecorder
