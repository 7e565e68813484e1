// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What becomes of the pupil's input while praise or a try-again is on screen, for as long as an
// object of this class lives: keys and shortcuts are dropped, since they were meant for the
// board that is going away; presses, moves, releases and close requests wait and are handled,
// in their order, against the board that follows.
#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QEvent;

class TFeedbackInput : public QObject
{
public:
    TFeedbackInput();
    // Hands the waiting input back to the event loop, which delivers it after whatever the
    // feedback's caller does next (the next level is built first).
    ~TFeedbackInput() override;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override;

private:
    struct THeld
    {
        QPointer<QObject> Receiver;
        std::unique_ptr<QEvent> Event;
    };
    std::vector<THeld> Held;
};
