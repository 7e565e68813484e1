// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The names and web addresses that the about window credits.
#pragma once

#include <QString>

struct TCredits
{
    QString Author; // surname and initials, after "Программа:"
    QString Artist; // first name and surname, after "Графика:"
    QString Url1;   // the first web address, in full
    QString Url2;   // the second web address, in full
};

// The credits this program was built with; an empty one was not given.
TCredits BuildCredits();
