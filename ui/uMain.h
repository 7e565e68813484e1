// The main window: the board, its letter tiles, dragging them into the answer row, the
// feedback after a full row and the question before closing. It holds the game and shows it.
#pragma once

#include "boardgeometry.h"
#include "game.h"
#include "lettertile.h"

#include <QPointer>
#include <QWidget>

#include <chrono>
#include <memory>

class QDialog;
class TKeyboardPlay;
class TPictureBox;

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget, private TGameView
{
    Q_OBJECT

public:
    // How long praise and try-again stay on screen.
    static constexpr std::chrono::milliseconds FeedbackDuration{10000};

    explicit TForm1(QWidget *parent = nullptr,
                    std::chrono::milliseconds feedbackDuration = FeedbackDuration);
    ~TForm1() override;

    // The window that "?" opens.
    void SetAboutForm(QDialog *aboutForm) { AboutForm = aboutForm; }

    TGame &Game() { return GameState; }
    const TGame &Game() const { return GameState; }
    bool FormShown() const { return Shown; }
    // The tile under drag, null while none is.
    TLetterTile *DraggedTile() const;
    // The board's numbers for the window's width and the word on screen, as they are now.
    TBoardGeometry Geometry() const;

public slots:
    void Image1MouseDown(TLetterTile *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                         int X, int Y);
    void Image1MouseMove(TLetterTile *Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void Image1MouseUp(TLetterTile *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                       int X, int Y);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupWindow();
    void setupFonts();
    void setupStatusBar();
    void setupControls();
    void setupKeyboard();
    void setupAccessibility();

    void FormShow();
    void FormResize();
    void FormCloseQuery(bool &CanClose);
    void Label2Click();
    void KeepAnchors();

    // What the game asks of its window.
    TLetterTile *CreateTile(int r, int c, const TLetter &letter) override;
    void FreeTile(TLetterTile *tile) override;
    void SetTitle(const QString &text) override;
    void SetStatusText(const QString &text) override;
    void RepaintNow() override;
    void ShowYes(const QString &Message) override;
    void ShowNo(const QString &Message) override;
    void ShowMessage(const QString &text) override;

    // Snaps the tile into a free slot, records it and judges the row: a drop with the mouse, a
    // key or assistive technology all end here.
    void DropIntoSlot(TLetterTile *tile, int slot);

    void ShowFeedback(const QString &text, TGraphicsColor color, TPictureBox *picture);
    void WaitForFeedback();

    std::unique_ptr<Ui::TForm1> ui;
    TGame GameState;
    TTileFonts TileFonts;
    bool Shown = false;
    // The tile under drag; no other tile may be moved by the drag's events.
    QPointer<TLetterTile> Dragged;
    QDialog *AboutForm = nullptr;
    TKeyboardPlay *Keyboard = nullptr;
    std::chrono::milliseconds FeedbackTime;
};
