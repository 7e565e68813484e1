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
        No,
        Cancel // the question's own window was closed
    };

    explicit TExitQuestion(QWidget *parent);
    TAnswer Ask();

    QPushButton *YesButton() const { return Yes; }
    QPushButton *NoButton() const { return No; }

protected:
    // QMessageBox would report its close box as the escape button, "Нет"; closing the question
    // is no answer, and is told apart here.
    void closeEvent(QCloseEvent *event) override;

private:
    QPushButton *Yes;
    QPushButton *No;
    bool ClosedByFrame = false;
};
