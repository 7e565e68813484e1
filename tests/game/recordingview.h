// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A view that writes down every request the game makes of the window, in order.
#pragma once

#include "gameview.h"

#include <QSet>
#include <QStringList>

#include <cstdint>

class TRecordingView final : public TGameView
{
public:
    QStringList Calls;
    QSet<TLetterTile *> LiveTiles;
    QString Title;
    QString StatusText = QStringLiteral("(never set)");

    TLetterTile *CreateTile(int r, int c, const TLetter &letter) override
    {
        // A handle that is never followed: the game only stores and returns it.
        auto *tile = reinterpret_cast<TLetterTile *>(static_cast<std::uintptr_t>(++TileCount));
        LiveTiles.insert(tile);
        Calls << QStringLiteral("CreateTile %1 %2 %3").arg(r).arg(c).arg(letter.Letter);
        return tile;
    }
    void FreeTile(TLetterTile *tile) override
    {
        if (!LiveTiles.remove(tile))
            FreedUnknown = true;
        Calls << QStringLiteral("FreeTile");
    }
    void SetTitle(const QString &text) override
    {
        Title = text;
        Calls << QStringLiteral("SetTitle ") + text;
    }
    void SetStatusText(const QString &text) override
    {
        StatusText = text;
        Calls << QStringLiteral("SetStatusText ") + text;
    }
    void RepaintNow() override { Calls << QStringLiteral("RepaintNow"); }
    // A feedback is over at once, unless the view holds it until EndFeedback, as a page does.
    void ShowYes(const QString &Message) override
    {
        Calls << QStringLiteral("ShowYes ") + Message;
        if (!HoldFeedback)
            FeedbackOver();
    }
    void ShowNo(const QString &Message) override
    {
        Calls << QStringLiteral("ShowNo ") + Message;
        if (!HoldFeedback)
            FeedbackOver();
    }
    void EndFeedback() { FeedbackOver(); }
    void ShowMessage(const QString &text) override
    {
        Calls << QStringLiteral("ShowMessage ") + text;
    }

    // The calls whose text starts with prefix.
    QStringList CallsStartingWith(const QString &prefix) const
    {
        QStringList found;
        for (const QString &call : Calls)
            if (call.startsWith(prefix))
                found << call;
        return found;
    }

    bool FreedUnknown = false; // a tile freed twice, or one never made
    bool HoldFeedback = false;

private:
    std::uintptr_t TileCount = 0;
};
