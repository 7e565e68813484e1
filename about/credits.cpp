// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "credits.h"

// Decodes the four strings given at build time as UTF-8, in TCredits' field order, since the
// braces fill it by position.
TCredits BuildCredits()
{
    return {QString::fromUtf8(TIMPARO_AUTHOR), QString::fromUtf8(TIMPARO_ARTIST),
            QString::fromUtf8(TIMPARO_URL1), QString::fromUtf8(TIMPARO_URL2)};
}
