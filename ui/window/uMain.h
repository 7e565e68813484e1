// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window, built on the board it shows: the laid-out controls around the board at the
// window's zoom, the feedback after a full row, the question before closing, "?" and the task
// read aloud. It makes what serves it in its setup steps: the commands F1 to F11 and the clicks
// on "?" and the task line (setupCommands), every close request asked once (setupClosing), the
// zoom that follows its screen and F11's full screen (FollowScreen), the about window and every
// message kept whole on the screen (SetAboutForm, ShowMessage).
#pragma once

#include "board.h"
#include "zoomedlayout.h"

#include <chrono>
#include <memory>

class QDialog;
class TCloseRequests;
class TFeedbackPanel;
class TPictureBox;
class TSpeaker;
class TTitleReader;
class TWindowCommands;
class TWindowZoom;

namespace Ui {
class TForm1;
}

class TForm1 : public TBoard
{
    Q_OBJECT

public:
    // How long praise and try-again stay on screen.
    static constexpr std::chrono::milliseconds FeedbackDuration{10000};

    explicit TForm1(QWidget *parent = nullptr,
                    std::chrono::milliseconds feedbackDuration = FeedbackDuration);
    ~TForm1() override;

    // The window that "?" and F1 open, kept whole on its screen (TWholeDialogs).
    void SetAboutForm(QDialog *aboutForm);
    // What reads the task aloud when the title is tapped; without one the title is text alone.
    void SetSpeaker(TSpeaker *speaker);

    bool FormShown() const { return Shown; }
    const TZoom &Zoom() const override { return Layout->Zoom(); }
    QSize LogicalSize() const override { return Layout->LogicalSize(); }

    // Shows the whole window at the zoom, laid out for the logical size; the window's own size
    // is left to the caller.
    void SetZoom(qreal zoom, QSize logicalSize);

    // Every request to close the window, the ones a modal window held back among them.
    TCloseRequests &CloseRequests() { return *Closing; }
    // From now on the zoom follows the window's screen and state (TWindowZoom), as the program
    // has it; made once, and told by the window's own handlers of what it follows. Without it the
    // window stays at the zoom it is given, as most tests have it.
    TWindowZoom &FollowScreen();

public slots:
    // Reads the task on screen aloud, when speech is available.
    void ReadTaskAloud();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setupFonts();
    void setupStatusBar();
    void setupControls();
    void setupCommands();
    void setupClosing();

    void FormShow();
    void FormResize();
    void FormCloseQuery(bool &CanClose);
    void Label2Click();

    // What the game asks of its window, besides its board.
    void SetTitle(const QString &text) override;
    void SetStatusText(const QString &text) override;
    void ShowYes(const QString &Message) override;
    void ShowNo(const QString &Message) override;
    void ShowMessage(const QString &text) override;

    void ShowFeedback(const QString &text, TGraphicsColor color, TPictureBox *picture);

    std::unique_ptr<Ui::TForm1> ui;
    std::unique_ptr<TZoomedLayout> Layout;
    bool Shown = false;
    QDialog *AboutForm = nullptr;
    TTitleReader *TitleReader = nullptr; // owned by the title
    TWindowCommands *Commands = nullptr; // every command of the window, F1 to F11
    std::unique_ptr<TFeedbackPanel> Feedback;
    TCloseRequests *Closing = nullptr;
    TWindowZoom *ScreenZoom = nullptr;
};
