// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "russianvoice.h"

// One pass over the offers keeps the index of the best Russian voice so far, so an empty list
// gives -1.
int ChooseRussianVoice(const QList<TVoiceOffer> &offers)
{
    // Lower is better.
    auto Rank = [](const TVoiceOffer &offer) {
        // An empty Module ranks 0 too, ahead of eSpeak's voices.
        if (!offer.Module.startsWith(QLatin1String("espeak")))
            return 0;
        return offer.Name.contains(QLatin1Char('+')) ? 2 : 1;
    };
    int best = -1;
    for (int i = 0; i < offers.size(); ++i) {
        if (offers[i].Locale.language() != QLocale::Russian)
            continue;
        // Only a strictly lower rank replaces the best, so the earlier of equals stays: ranks 2,
        // 1, 1 give index 1.
        if (best < 0 || Rank(offers[i]) < Rank(offers[best]))
            best = i;
    }
    return best;
}
