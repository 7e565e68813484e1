// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exitquestion.h"

#include "wholedialogs.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>

namespace {
// The question is told to assistive technology as a dialog, not as an alert: a screen reader
// says an alert's role before it («тревога» — an alarm, to a child), a dialog's after its name,
// and reads its text with both.
class TQuestionAccessible : public QAccessibleWidget
{
public:
    explicit TQuestionAccessible(QWidget *question) : QAccessibleWidget(question, QAccessible::Dialog)
    {
    }
};

QAccessibleInterface *QuestionFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(TExitQuestion::staticMetaObject.className()) &&
        object->isWidgetType())
        return new TQuestionAccessible(static_cast<QWidget *>(object));
    return nullptr;
}
} // namespace

TExitQuestion::TExitQuestion(QWidget *parent)
    : QMessageBox(QMessageBox::Question, QStringLiteral("Вопрос"), QStringLiteral("Выйти из игры?"),
                  QMessageBox::NoButton, parent)
{
    static const bool installed = (QAccessible::installFactory(QuestionFactory), true);
    Q_UNUSED(installed);
    // An interface made while the message box was being made, before it was a question, is
    // the message box's own.
    if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(this);
        iface && !dynamic_cast<TQuestionAccessible *>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    Yes = addButton(QStringLiteral("&Да"), QMessageBox::YesRole);
    No = addButton(QStringLiteral("&Нет"), QMessageBox::NoRole);
    // A pupil who plays with Space and Enter, or with a switch that sends them, keeps the game
    // with the very keys they play with: "Да" needs its click, Alt+Д, or the focus moved to it
    // with Tab.
    setDefaultButton(No);
    // Escape, and the close box, which a message box reports as its escape button.
    setEscapeButton(No);
    TWholeDialogs::Keep(this);
    // Arrows are play keys too: on the question they would move the focus to "Да".
    Yes->installEventFilter(this);
    No->installEventFilter(this);
}

bool TExitQuestion::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            return true;
        default:
            break;
        }
    }
    return QMessageBox::eventFilter(watched, event);
}

TExitQuestion::TAnswer TExitQuestion::Ask()
{
    exec();
    return clickedButton() == Yes ? TAnswer::Yes : TAnswer::No;
}
