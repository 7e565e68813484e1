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

    // Drag state, kept by the window's mouse handlers and cleared by every level construction.
    int MPX = 0;
    int MPY = 0;
    bool MPressed = false;
    int ImgOldX = 0;
    int ImgOldY = 0;
    int DraggedTag = -1; // the home-cell number of the letter under drag while MPressed

    int GridsCount = 0;
    int GridColsNum = 0;
    // Per slot of the answer row: the home-cell number of the tile in it, -1 while empty.
    QVector<int> Answer;
    TTasks Tasks;
    int LevelNum = 0; // the level on screen; 0 before the first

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
    TResult CheckResult() const;
    void ApplyResult();

    // The task of the level on screen; null while LevelNum names no level.
    const TTask *CurrentTask() const;
    TTask *CurrentTask();
    // The word of the level on screen, empty while there is none.
    QString CurrentWord() const;
    // Forgets every tile reference of every task, without freeing anything.
    void ForgetTiles();

private:
    void ClearGrids();
    void AddLetters();
    TGraphicsColor RandomColor() const;

    TGameView *View;
};
