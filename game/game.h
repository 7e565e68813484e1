// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The state and rules of a game: task sets, level construction, judging and progression.
#pragma once

#include "gameview.h"
#include "tables.h"

#include <QString>
#include <QVector>

class TGame
{
public:
    // The view must outlive the game; without one the game runs in data alone.
    explicit TGame(TGameView *view = nullptr);
    TGame(const TGame &) = delete;
    TGame &operator=(const TGame &) = delete;
    ~TGame();

    // The drag: which letter the mouse holds, and where in it the button went down. Kept by the
    // board's mouse handlers, cleared by every level construction. A drag always starts from the
    // letter's home cell, so its way back is the home position the board's numbers give.
    struct TDrag
    {
        int Tag = -1; // the home-cell number of the letter held, -1 while none is
        int MPX = 0;
        int MPY = 0;
    };
    TDrag Drag;
    bool MPressed() const { return Drag.Tag >= 0; }

    int GridsCount = 0;
    int GridColsNum = 0;
    // Per slot of the answer row: the home-cell number of the tile in it, -1 while empty.
    QVector<int> Answer;
    TTasks Tasks;
    int LevelNum = 0; // the level on screen; 0 before the first
    // The level on screen was built over itself: the same task with new letters, after a
    // wrong word.
    bool LaidOutAnew = false;

    // Task set.
    void AddTasks();
    QString NewRandomWord(int Len);
    bool WordInTasks(const QString &Word) const;

    // Level construction.
    void StartLevel(int NewLevelNum);

    // Placing a letter, asked the same way by a drop of the mouse, a key and assistive
    // technology. A letter goes into a free slot, once; a placed letter stays until the level
    // is built anew.
    bool MayPlace(int ImgTag, int slot) const;
    // The leftmost slot the letter may go into, -1 for none (placed already, or the row full).
    int FreeSlotFor(int ImgTag) const;
    // Records the letter in the slot; MayPlace must hold.
    void Place(int ImgTag, int slot);

    // Judging and progression.
    bool AnswerHas(int ImgTag) const;
    // The home cell of the next letter of the task's colour after cell (forward) or before it,
    // in reading order and round the grid's end, that is not yet in the answer row: where Tab
    // takes the pupil, whose work is the word and not the search. The cell itself when it is
    // the only one left; -1 with none, or with no level.
    int NextTaskLetter(int cell, bool forward) const;
    // Every slot of the answer row holds a letter: the row is judged, or about to be.
    bool RowFull() const { return !Answer.isEmpty() && !Answer.contains(-1); }
    TResult CheckResult() const;
    // Judges the full row: praise or a try-again, and once the view says the feedback is over,
    // the next level, the same one anew, or after the last level a second praise and a new
    // game. Nothing while a feedback is up: its row is judged already.
    void ApplyResult();
    // Whether a feedback is on screen, and the game waits for its end.
    bool FeedbackPending() const { return After != TAfterFeedback::Nothing; }
    // Whether the feedback on screen judges the row on screen: a praise or a try-again, not the
    // game's last praise, which comes after the praise of its last level.
    bool FeedbackJudgesRow() const
    {
        return FeedbackPending() && After != TAfterFeedback::NewGame;
    }

    // The task of the level on screen; null while LevelNum names no level.
    const TTask *CurrentTask() const;
    TTask *CurrentTask();
    // The letter of a home cell (r*6 + c) of the level on screen; null with no level, or for a
    // number that names no cell.
    const TLetter *CellLetter(int num) const;
    TLetter *CellLetter(int num);
    // The letter lying in a slot of the answer row; null while the slot is empty.
    const TLetter *SlotLetter(int slot) const;
    // The word of the level on screen, empty while there is none.
    QString CurrentWord() const;
    // Forgets every tile reference of every task, without freeing anything.
    void ForgetTiles();

private:
    friend class TGameView;
    // What comes once the feedback on screen is over.
    enum class TAfterFeedback
    {
        Nothing,
        NextLevel,
        SameLevel,
        GamePraise,
        NewGame
    };
    void FeedbackOver();

    void ClearGrids();
    void AddLetters();
    TGraphicsColor RandomColor() const;

    TNoView OwnView; // the view of a game played in data alone
    TGameView *View;
    TAfterFeedback After = TAfterFeedback::Nothing;
};
