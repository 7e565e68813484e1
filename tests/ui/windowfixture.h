// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the main window's tests.
#pragma once

#include "chars.h"
#include "lettertile.h"
#include "uMain.h"

#include <QCoreApplication>
#include <QList>
#include <QtTest/QTest>

// The tiles lying on the board now, in stacking order.
inline QList<TLetterTile *> BoardTiles(const TForm1 &form)
{
    return form.findChildren<TLetterTile *>(QString(), Qt::FindDirectChildrenOnly);
}

inline TLetterTile *TileAt(TForm1 &form, int num)
{
    const TCoords cell = NumToCoords(num);
    return form.Game().CurrentTask()->Letters[cell.r][cell.c].Image;
}

// Builds level L of the current game anew with the given word.
inline void BuildLevelWithWord(TForm1 &form, int level, const QString &word, int colour = 0)
{
    form.Game().Tasks[level].Answer = word;
    form.Game().Tasks[level].Color = WordColors[colour];
    form.Game().StartLevel(level);
}

// The middle of a slot of the answer row.
inline QPoint SlotCentre(const TForm1 &form, int slot)
{
    return {form.Geometry().CellX(slot) + WordHeight / 2, GamePanelDY + WordHeight / 2};
}

// The home-cell numbers of the word's letters, in the order of the word.
inline QVector<int> RightTiles(const TForm1 &form)
{
    QVector<int> nums;
    const QString word = form.Game().CurrentWord();
    for (int i = 1; i <= CharCount(word); ++i)
        for (TLetterTile *tile : BoardTiles(form))
            if (tile->Letter() == CharCopy(word, i, 1))
                nums << tile->Tag;
    return nums;
}

// Lets freed tiles finish their deletion.
inline void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
