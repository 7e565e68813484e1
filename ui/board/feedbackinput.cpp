// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feedbackinput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

TFeedbackInput::~TFeedbackInput()
{
    // A feedback that follows at once (the second praise at the end of a game) holds them
    // again, since posted events reach its filter before any window.
    for (THeld &held : Held)
        if (held.Receiver)
            QCoreApplication::postEvent(held.Receiver, held.Event.release());
}

bool TFeedbackInput::ForAnotherWindow(const QObject *receiver) const
{
    if (const auto *widget = qobject_cast<const QWidget *>(receiver))
        return widget->window() != Window;
    if (const auto *window = qobject_cast<const QWindow *>(receiver))
        return window != Window->windowHandle();
    return false;
}

bool TFeedbackInput::Take(QObject *receiver, QEvent *event)
{
    // A question that came up meanwhile, its input held here, would stand deaf over a feedback
    // that cannot end before it does.
    if (ForAnotherWindow(receiver))
        return false;
    switch (event->type()) {
    // Keys, and the commands on them (the window's actions, which Qt triggers with a shortcut
    // event before the key would reach a widget).
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
        return true;
    // A touch the board does not take comes back from the platform as these mouse events, which
    // wait; the touch itself passes.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::Close:
        Held.push_back({receiver, std::unique_ptr<QEvent>(event->clone())});
        // Taken, so that the platform makes no mouse events of a touch and closes nothing yet.
        event->setAccepted(event->type() != QEvent::Close);
        return true;
    default:
        return false;
    }
}
