// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The question asked before the game is closed: "Выйти из игры?" with "Да" and "Нет".
#pragma once

#include <QMessageBox>
#include <QPushButton>

class TExitQuestion : public QMessageBox
{
    Q_OBJECT

public:
    enum class TAnswer
    {
        Yes,
        No
    };

    explicit TExitQuestion(QWidget *parent);
    // Only "Да" leaves the game; "Нет", Escape and the question's own close box all keep it,
    // so that a child who waves the question away does not lose the game.
    //
    // The program's one nested event loop (exec): the answer decides the close event that asks
    // it, which Qt, the desktop's window manager and its session manager take as given or
    // refused when the event returns. It is asked only from a close event that the event loop
    // itself delivers, never inside a drop, a key or a command, and never during a feedback,
    // whose close requests wait for the board that follows; a request made while it is up is
    // dropped (TCloseRequests). Asked with open() instead, every close would be refused and
    // made again after a "Да", a second way through the same close.
    TAnswer Ask();

    QPushButton *YesButton() const { return Yes; }
    QPushButton *NoButton() const { return No; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *Yes;
    QPushButton *No;
};
