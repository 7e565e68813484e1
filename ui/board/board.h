// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board the pupil plays on: the game, the answer row and the letter grid painted in one
// picture, the letter tiles on it, dragging them into the row, and the keyboard's cursor over
// the grid. The main window is built on it and adds what surrounds the board: its laid-out
// controls and their zoom, the feedback, the question before closing, "?" and speech. Assistive
// technology reads the board through this class alone, and hears what it reports (its signals);
// the board names neither.
//
// The board is the window's own surface rather than a child of it: a letter dragged over the
// title or "?" is drawn above them, and every tile is a child of the window, as the layout has
// always stacked and described them. A board widget of its own over the client area, stacked so
// that its letters stay above the title and "?", takes the presses meant for both (a click on
// "?" then opened nothing) and adds an unnamed client to what assistive technology reads of the
// window; stacked below "?", its letters pass under it.
#pragma once

#include "boardgeometry.h"
#include "cursor.h"
#include "game.h"
#include "gameview.h"
#include "lettertile.h"
#include "zoom.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class TFeedbackInput;

class TBoard : public QWidget, protected TGameView
{
    Q_OBJECT

public:
    explicit TBoard(QWidget *parent = nullptr);
    ~TBoard() override;

    TGame &Game() { return GameState; }
    const TGame &Game() const { return GameState; }
    // The board's numbers for the window's width and the word on screen, as they are now.
    TBoardGeometry Geometry() const;
    // How the board's logical pixels map onto the window's, and the client area in logical
    // pixels, the width that the board's numbers follow; both are the window's.
    virtual const TZoom &Zoom() const = 0;
    virtual QSize LogicalSize() const = 0;

    // The tile under drag, null while none is.
    TLetterTile *DraggedTile() const { return TileAt(GameState.Drag.Tag); }
    // The tile of a home cell (r*6 + c) of the level on screen, wherever it lies; null with no
    // level.
    TLetterTile *TileAt(int cell) const;

    // The keyboard's cursor over the grid, and the tile of its cell.
    const TCursor &Cursor() const { return KeyCursor; }
    TLetterTile *TileUnderCursor() const { return TileAt(KeyCursor.Cell()); }

    // The one gate for the pupil's input: keys, commands and assistive technology act on the
    // board the pupil sees, never on one that a feedback is about to replace. False while
    // praise or a try-again is up.
    bool MayAct() const { return !Held; }

    // Puts the tile into the leftmost free slot, as a drop there would: what Space or Enter does
    // on its cell and a press from assistive technology does on the tile. Nothing happens to a
    // tile of a level that is gone, to a placed letter, with no slot free, or while the mouse
    // holds a letter.
    void PlaceByKey(TLetterTile *tile);

    // The marks that stand for the letters' colours, on every tile.
    void SetColourMarks(bool shown);
    bool ColourMarks() const { return ColourMarksShown; }

signals:
    // What has changed on the board, for assistive technology and the window to tell.
    // A letter has come into a slot of the answer row, by the mouse, a key or a press.
    void LetterPlaced(TLetterTile *tile, int slot);
    // The keyboard's cursor has shown, or moved, on the cell of this tile.
    void CursorCameTo(TLetterTile *tile);
    // A press of the pointer has hidden the keyboard's cursor.
    void CursorHidden();
    // An arrow met the grid's edge: the cursor stays where it is.
    void EdgeMet();
    // A level, or the same one anew, is laid out and painted, its cursor on the top-left cell.
    void LevelLaidOut();

public slots:
    void Image1MouseDown(TLetterTile *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                         int X, int Y);
    void Image1MouseMove(TLetterTile *Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void Image1MouseUp(TLetterTile *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                       int X, int Y);

protected:
    // A press on this control (a child of the window) leaves the keyboard's cursor where it is,
    // shown: the task line, which a pupil who plays with keys clicks to hear the task, and who
    // would otherwise lose the letter under the cursor.
    void KeepCursorOver(const QWidget *control);
    // Every tile lies under this control (and those above it), above every other.
    void StackTilesUnder(QWidget *control) { TilesUnder = control; }
    // From the drop that fills the row to the end of its feedback the gate above is closed, and
    // the pupil's input waits or is dropped (TFeedbackInput); set back, what waited is handed on.
    void SetFeedbackUp(bool up);
    // Ends a drag whose release can no longer come: the tile goes home, nothing is recorded.
    void CancelDrag();
    // Every tile to its place at the window's width and zoom: home in the grid, or its slot.
    void LayOutTiles();

    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

    // What the game asks of its board.
    TLetterTile *CreateTile(int r, int c, const TLetter &letter) override;
    void FreeTile(TLetterTile *tile) override;
    void RepaintNow() override;

private:
    class TProgramWatch;
    // An event anywhere in the program, before its receiver has it.
    void SeenInProgram(QObject *watched, QEvent *event);

    // The keyboard's cursor shows or moves; its cells are repainted and assistive technology
    // told.
    void ShowCursor(bool shown);
    void MoveCursor(TCursor::TMove move);
    // Tab: the cursor goes to the task's next letter (forward) or the one before.
    void CursorToTaskLetter(bool forward);
    void UpdateCursorCell();
    // A new level starts with the cursor on its top-left cell.
    void CursorToNewLevel();
    // Paints the board before returning.
    void PaintNow();

    // Whether a press at this point of the window lands on a control that keeps the cursor.
    bool KeepsCursor(QPoint pos) const;
    // Whether a modal window (the exit question, the about window, a message) is up: the board
    // takes no letter then, whatever reaches it.
    static bool UnderModalWindow();
    // A drag whose button is no longer down (its release went where the window never saw it)
    // ends before a key acts.
    void EndLostDrag();
    // Whether an event anywhere in the program shows that the drag's release was lost
    // elsewhere, or can no longer come.
    bool DragCannotGoOn(const QObject *receiver, const QEvent *event) const;
    // Snaps the tile into a free slot, records it and judges the row: a drop with the mouse, a
    // key or assistive technology all end here.
    void DropIntoSlot(TLetterTile *tile, int slot);
    // Judges the full row: what a drop into its last free slot has queued.
    void JudgeRow();
    // Where the tile of a home cell rests in the grid.
    QPoint HomeOf(const TLetterTile *tile) const;

    TGame GameState;
    TTileFonts TileFonts;
    bool ColourMarksShown = false;
    TCursor KeyCursor;
    QWidget *TilesUnder = nullptr;
    std::unique_ptr<TFeedbackInput> Held; // while a feedback is up
    // The tiles of the level before, off the board and out of the game (FreeTile), and those
    // taken off while this level is being built.
    QList<QPointer<TLetterTile>> LeftTiles;
    QList<QPointer<TLetterTile>> LeavingTiles;
    QList<QPointer<const QWidget>> CursorKeepers;
    // Declared last, so destroyed first.
    std::unique_ptr<TProgramWatch> Watch;
};
