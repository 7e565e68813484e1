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

#include <chrono>
#include <functional>
#include <memory>

// Praise and try-again stay this long in the tests, long enough to be watched from inside their
// wait.
inline constexpr std::chrono::milliseconds TestFeedback{60};

// The tiles lying on the board now, in stacking order.
inline QList<TLetterTile *> BoardTiles(const TForm1 &form)
{
    return form.findChildren<TLetterTile *>(QString(), Qt::FindDirectChildrenOnly);
}

inline TLetterTile *TileAt(TForm1 &form, int num)
{
    return form.TileAt(num);
}

// Builds level L of the current game anew with the given word.
inline void BuildLevelWithWord(TForm1 &form, int level, const QString &word, int colour = 0)
{
    form.Game().Tasks[level].Answer = word;
    form.Game().Tasks[level].Color = WordColors[colour];
    form.Game().StartLevel(level);
}

// The level most window tests play: "ЗЕБРА" in blue at level 1, its other letters as dealt.
inline void ZebraLevel(TForm1 &form)
{
    BuildLevelWithWord(form, 1, QStringLiteral("ЗЕБРА"));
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

// A full row is judged from the event loop and its feedback ends by a timer: runs the event loop
// until the window takes the pupil's input again, the feedback (both praises at a game's end)
// over and the next board built. True at once when no row waits.
[[nodiscard]] inline bool TurnOver(const TForm1 &form,
                                   std::chrono::milliseconds timeout = std::chrono::seconds(20))
{
    return QTest::qWaitFor([&form] { return form.MayAct(); }, int(timeout.count()));
}

// Lets freed tiles finish their deletion.
inline void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What every window test's init() does: makes the window with the feedback's duration, gives it
// what beforeShow gives it, shows it and waits until it is on screen, then builds the level
// (none: the level its first show dealt).
inline void OpenWindow(std::unique_ptr<TForm1> &form,
                       std::chrono::milliseconds feedback = TestFeedback,
                       const std::function<void(TForm1 &)> &level = ZebraLevel,
                       const std::function<void(TForm1 &)> &beforeShow = {})
{
    form = std::make_unique<TForm1>(nullptr, feedback);
    if (beforeShow)
        beforeShow(*form);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    if (level) {
        level(*form);
        FlushDeletes();
    }
}
