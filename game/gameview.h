// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the game asks of the window it is played in.
#pragma once

#include "tables.h"

#include <QString>

class TGame;

class TGameView
{
public:
    virtual ~TGameView() = default;

    // Makes the tile of cell (r, c) from the cell's letter and colour, at its home position.
    virtual TLetterTile *CreateTile(int r, int c, const TLetter &letter) = 0;
    // Takes the tile off the board at once; it is deleted from the event loop, as an event of
    // its own may still be on its way to it.
    virtual void FreeTile(TLetterTile *tile) = 0;
    virtual void SetTitle(const QString &text) = 0;
    virtual void SetStatusText(const QString &text) = 0;
    // Paints the whole board before returning.
    virtual void RepaintNow() = 0;
    // Praise and try-again feedback, shown and returned from at once. The game stands still
    // until the view calls FeedbackOver: the window once its feedback's time is over, from the
    // event loop; a view that shows nothing has nothing to wait for.
    virtual void ShowYes(const QString &Message) = 0;
    virtual void ShowNo(const QString &Message) = 0;
    // A plain modal message with an OK button; the game does not wait for its answer.
    virtual void ShowMessage(const QString &text) = 0;

protected:
    // The feedback on screen is over: the game played in this view goes on (the next level,
    // the same one laid out anew, or the game's second praise).
    void FeedbackOver();

private:
    friend class TGame;
    TGame *Game = nullptr; // the game played in this view, set by the game
};

// The game played in data alone: nothing to show.
class TNoView final : public TGameView
{
public:
    TLetterTile *CreateTile(int, int, const TLetter &) override { return nullptr; }
    void FreeTile(TLetterTile *) override {}
    void SetTitle(const QString &) override {}
    void SetStatusText(const QString &) override {}
    void RepaintNow() override {}
    void ShowYes(const QString &) override { FeedbackOver(); }
    void ShowNo(const QString &) override { FeedbackOver(); }
    void ShowMessage(const QString &) override {}
};
