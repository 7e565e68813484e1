// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QVector>
#include <QWidget>
#include <QWindow>

namespace Announcer {
namespace {

// How many sentences stay readable after they were announced: a screen reader asks for a
// sentence's text when it comes to its event, which may be after the next one was announced.
constexpr int KeptSentences = 8;

// One sentence, as a notification that appears. Qt 6.4 tells a screen reader that a name
// changed without the new name, and has no announcement event; a notification that appears is
// read out by Orca 43 and 48 alike, at once. Each sentence is a notification of its own with its
// text fixed, so that a reader that comes late to an event still reads that event's sentence.
class TSentence : public QAccessibleInterface
{
public:
    TSentence(QWidget *bar, QString text) : Bar(bar), Text(std::move(text)) {}

    bool isValid() const override { return !Bar.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return Bar ? Bar->window()->windowHandle() : nullptr; }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return Bar ? QAccessible::queryAccessibleInterface(Bar) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? Text : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        const QWidget *window = Bar ? Bar->window() : nullptr;
        return window ? QRect(window->mapToGlobal(QPoint()), window->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> Bar;
    QString Text;
};

// Where a window's sentences appear: a status bar, since Orca reads a notification inside a
// status bar by its text alone, without the word «уведомление» before it. A child of the
// window that never shows on screen, so that a screen reader finds it among the window's
// children, as it checks of everything it reads out: one it cannot find there is read out with
// the whole window before it.
class TAnnouncementBar : public QWidget
{
public:
    explicit TAnnouncementBar(QWidget *window) : QWidget(window) { hide(); }
    ~TAnnouncementBar() override
    {
        for (QAccessible::Id id : std::as_const(Sentences))
            QAccessible::deleteAccessibleInterface(id);
    }

    QAccessibleInterface *Add(const QString &text)
    {
        if (Sentences.size() == KeptSentences)
            QAccessible::deleteAccessibleInterface(Sentences.takeFirst());
        Sentences.append(QAccessible::registerAccessibleInterface(new TSentence(this, text)));
        Last = text;
        return QAccessible::accessibleInterface(Sentences.last());
    }
    QString LastText() const { return Last; }
    const QVector<QAccessible::Id> &SentenceIds() const { return Sentences; }

private:
    QVector<QAccessible::Id> Sentences;
    QString Last;
};

class TAnnouncementBarAccessible : public QAccessibleWidget
{
public:
    explicit TAnnouncementBarAccessible(TAnnouncementBar *bar)
        : QAccessibleWidget(bar, QAccessible::StatusBar)
    {
    }

    QAccessibleInterface *child(int index) const override
    {
        const QVector<QAccessible::Id> &ids = Bar()->SentenceIds();
        return index >= 0 && index < ids.size() ? QAccessible::accessibleInterface(ids[index])
                                                : nullptr;
    }
    int childCount() const override { return int(Bar()->SentenceIds().size()); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const QVector<QAccessible::Id> &ids = Bar()->SentenceIds();
        for (int i = 0; i < ids.size(); ++i)
            if (QAccessible::accessibleInterface(ids[i]) == child)
                return i;
        return -1;
    }

private:
    TAnnouncementBar *Bar() const { return static_cast<TAnnouncementBar *>(widget()); }
};

QAccessibleInterface *Factory(const QString &, QObject *object)
{
    auto *bar = dynamic_cast<TAnnouncementBar *>(object);
    return bar ? new TAnnouncementBarAccessible(bar) : nullptr;
}

// The window a dialog belongs to, or the window itself. Orca 43 says a dialog's name and every
// label in it before anything it reads out of the dialog without a focus to come from; out of
// the main window it reads the sentence alone.
QWidget *MainWindowOf(QWidget *window)
{
    while (window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

std::function<void(const QString &)> &Echo()
{
    static std::function<void(const QString &)> echo;
    return echo;
}

TAnnouncementBar *BarOf(const QWidget *window)
{
    for (QObject *child : window->children())
        if (auto *bar = dynamic_cast<TAnnouncementBar *>(child))
            return bar;
    return nullptr;
}

} // namespace

bool Announce(QWidget *widget, const QString &text)
{
    if (!widget || text.isEmpty())
        return false;
    static const bool installed = (QAccessible::installFactory(Factory), true);
    Q_UNUSED(installed);
    QWidget *window = widget->window();
    TAnnouncementBar *bar = BarOf(MainWindowOf(window));
    if (!bar)
        bar = new TAnnouncementBar(MainWindowOf(window));
    QAccessibleInterface *sentence = bar->Add(text);
    // Before the check below: where the echo is needed, Qt never counts a screen reader active.
    if (Echo())
        Echo()(text);
    if (!QAccessible::isActive())
        return bool(Echo());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8 announces a sentence as such, which Orca 48 says by itself; it says «уведомление»
    // before every notification, wherever it lies. Orca 43, which comes with Qt 6.4, knows no
    // announcement and reads the notification.
    Q_UNUSED(sentence);
    QAccessibleAnnouncementEvent said(window, text);
    said.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&said);
#else
    QAccessibleEvent shown(sentence, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
    return true;
}

void SetEcho(std::function<void(const QString &)> echo)
{
    Echo() = std::move(echo);
}

QString LastAnnounced(const QWidget *widget)
{
    const TAnnouncementBar *bar =
        widget ? BarOf(MainWindowOf(const_cast<QWidget *>(widget)->window())) : nullptr;
    return bar ? bar->LastText() : QString();
}

} // namespace Announcer
