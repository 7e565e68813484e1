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
    TAnswer Ask();

    QPushButton *YesButton() const { return Yes; }
    QPushButton *NoButton() const { return No; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *Yes;
    QPushButton *No;
};
