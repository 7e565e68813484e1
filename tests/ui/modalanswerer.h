// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Answers the modal windows that come up while a test runs: the exit question, the about window.
#pragma once

#include "exitquestion.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>

// An answer to the exit question; any other modal window is closed.
inline std::function<void(QWidget *)> ToTheQuestion(std::function<void(TExitQuestion *)> answer)
{
    return [answer = std::move(answer)](QWidget *modal) {
        if (auto *question = qobject_cast<TExitQuestion *>(modal))
            answer(question);
        else if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->accept();
    };
}

// Runs Action on each modal window as soon as it is up, from inside the window's own event loop,
// which is the only place a test can reach it while the program waits for it. A window is
// answered once while it stays up, and again each time it comes up anew. Counts the windows
// answered and keeps the last one's title and text.
class TModalAnswerer : public QObject
{
public:
    // What a pupil who keeps playing does: "Нет" to the exit question, any other window closed.
    static void KeepPlaying(QWidget *modal)
    {
        if (auto *question = qobject_cast<TExitQuestion *>(modal))
            question->NoButton()->click();
        else if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->accept();
    }

    explicit TModalAnswerer(std::function<void(QWidget *)> action = KeepPlaying,
                            std::chrono::milliseconds interval = std::chrono::milliseconds(5))
        : Action(std::move(action))
    {
        connect(&Timer, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == Answered)
                return;
            Answered = modal;
            modal->installEventFilter(this);
            ++Asked;
            LastTitle = modal->windowTitle();
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                LastText = box->text();
            Action(modal);
        });
        Timer.start(interval);
    }

    int Asked = 0;
    QString LastTitle, LastText;

protected:
    // The same window may come up again (the about window is made once): answered anew then.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && watched == Answered) {
            watched->removeEventFilter(this);
            Answered = nullptr;
        }
        return false;
    }

private:
    std::function<void(QWidget *)> Action;
    QPointer<QWidget> Answered;
    QTimer Timer;
};
