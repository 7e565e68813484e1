// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the board, its letter tiles, dragging them into the answer row, the
// feedback after a full row and the question before closing. It holds the game and shows it.
#pragma once

#include "board.h"
#include "boardgeometry.h"
#include "cursor.h"
#include "game.h"
#include "lettertile.h"
#include "zoomedlayout.h"

#include <QWidget>

#include <chrono>
#include <memory>

class QDialog;
class TPictureBox;
class TSpeaker;
class TTitleReader;

namespace Ui {
class TForm1;
}

class TForm1 : public TBoard, private TGameView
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
    // What reads the task aloud when the title is tapped; without one the title is text alone.
    void SetSpeaker(TSpeaker *speaker);

    TGame &Game() { return GameState; }
    const TGame &Game() const override { return GameState; }
    bool FormShown() const { return Shown; }
    // The tile under drag, null while none is.
    TLetterTile *DraggedTile() const;
    // The tile of a home cell (r*6 + c) of the level on screen, wherever it lies; null with no
    // level.
    TLetterTile *TileAt(int cell) const;

    // The keyboard's cursor over the grid, and the tile of its cell.
    const TCursor &Cursor() const override { return KeyCursor; }
    TLetterTile *TileUnderCursor() const override { return TileAt(KeyCursor.Cell()); }
    // Puts the tile into the leftmost free slot, as a drop there would: what Space or Enter does
    // on its cell and a press from assistive technology does on the tile. Nothing happens to a
    // tile of a level that is gone, to a placed letter, with no slot free, or while the mouse
    // holds a letter.
    void PlaceByKey(TLetterTile *tile);
    // The board's numbers for the window's width and the word on screen, as they are now.
    TBoardGeometry Geometry() const override;

    // How the board's logical pixels map onto the window's; 1 at the laid-out size.
    const TZoom &Zoom() const override { return Layout->Zoom(); }
    // The client area in logical pixels, the width that the board's numbers follow.
    QSize LogicalSize() const { return Layout->LogicalSize(); }
    // Keys and assistive technology act on the board the pupil sees, never on one that a
    // feedback is about to replace: false while praise or a try-again is up. A drag whose
    // button is no longer down (its release went where the window never saw it) ends first.
    bool ReadyForKeys();

    // Shows the whole window at the zoom, laid out for the logical size; the window's own size
    // is left to the caller.
    void SetZoom(qreal zoom, QSize logicalSize);

    // A close request that came while a modal window was up. Asking for the exit question's own
    // request again would be no answer to it, so that one is dropped; one made over the about
    // window or a message waits and is asked as soon as that window is gone.
    void CloseRequestedWhileBlocked();

public slots:
    // Reads the task on screen aloud, when speech is available.
    void ReadTaskAloud();
    void Image1MouseDown(TLetterTile *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                         int X, int Y);
    void Image1MouseMove(TLetterTile *Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void Image1MouseUp(TLetterTile *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                       int X, int Y);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupWindow();
    void setupFonts();
    void setupStatusBar();
    void setupControls();
    void setupKeyboard();
    void setupAccessibility();

    // The keyboard's cursor shows or moves; its cells are repainted and assistive technology
    // told.
    void ShowCursor(bool shown);
    void MoveCursor(TCursor::TMove move);
    void UpdateCursorCell();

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

    // Ends a drag whose release can no longer come: the tile goes home, nothing is recorded.
    void CancelDrag();
    // Whether an event anywhere in the program shows that the drag's release was lost
    // elsewhere, or can no longer come.
    bool DragCannotGoOn(const QObject *receiver, const QEvent *event) const;
    // Snaps the tile into a free slot, records it and judges the row: a drop with the mouse, a
    // key or assistive technology all end here.
    void DropIntoSlot(TLetterTile *tile, int slot);

    void ShowFeedback(const QString &text, TGraphicsColor color, TPictureBox *picture);
    void WaitForFeedback();

    std::unique_ptr<Ui::TForm1> ui;
    std::unique_ptr<TZoomedLayout> Layout;
    TGame GameState;
    TTileFonts TileFonts;
    TCursor KeyCursor;
    bool Shown = false;
    bool FeedbackShown = false;
    // A close request waits for the modal window that came before it.
    bool CloseWaits = false;
    QDialog *AboutForm = nullptr;
    TTitleReader *TitleReader = nullptr; // owned by the title
    std::chrono::milliseconds FeedbackTime;
};
