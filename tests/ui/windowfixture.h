// Small helpers shared by the main window's tests.
#pragma once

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

// Lets freed tiles finish their deletion.
inline void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
