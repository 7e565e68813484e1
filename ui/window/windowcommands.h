// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's commands, each an action on its key: F1 the about window, F2 the row of the
// grid under the cursor read out, F3 the colour marks, F11 full screen; F3 and F11 say what they
// did, for a pupil who does not see the screen. While a feedback is up their keys are dropped with
// every other key at the board's gate (TFeedbackInput): a command was meant for the board that is
// going away; a click on "?" waits there, and assistive technology's press asks the same gate.
#pragma once

#include <QActionGroup>

#include <functional>

class QKeySequence;
class TBoard;

class TWindowCommands : public QActionGroup
{
    Q_OBJECT

public:
    // The commands of the window that board is, on its keys; about opens the about window.
    TWindowCommands(TBoard *board, std::function<void()> about);

    // F1, which "?" triggers too.
    QAction *About() const { return AboutCommand; }

private:
    QAction *Add(const QKeySequence &key, std::function<void()> run);

    TBoard *Board;
    QAction *AboutCommand;
};
