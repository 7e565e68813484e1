// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What becomes of the pupil's input while praise or a try-again is on screen, for as long as an
// object of this class lives: keys and the commands on them are dropped, since they were meant
// for the board that is going away; presses, moves, releases and close requests wait and
// are handled, in their order, against the board that follows. The board's watch on the program
// hands it every event while a feedback is up.
#pragma once

#include <QPointer>

#include <memory>
#include <vector>

class QEvent;
class QObject;

class QWidget;

class TFeedbackInput
{
public:
    // Holds the input of window, the main window, alone: a modal window, were one ever up
    // meanwhile, answers its own keys and clicks.
    explicit TFeedbackInput(const QWidget *window) : Window(window) {}
    TFeedbackInput(const TFeedbackInput &) = delete;
    TFeedbackInput &operator=(const TFeedbackInput &) = delete;
    // Hands the waiting input back to the event loop, which delivers it after whatever the
    // feedback's caller does next (the next level is built first).
    ~TFeedbackInput();

    // Whether the event is the pupil's, taken here (dropped or held); any other goes on.
    bool Take(QObject *receiver, QEvent *event);

private:
    struct THeld
    {
        QPointer<QObject> Receiver;
        std::unique_ptr<QEvent> Event;
    };
    // Whether the receiver belongs to a window other than the main window.
    bool ForAnotherWindow(const QObject *receiver) const;

    const QWidget *Window;
    std::vector<THeld> Held;
};
