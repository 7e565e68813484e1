// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tables.h"

#include <QColor>

// The game's colours are laid out 0x00BBGGRR.
inline QColor ToQColor(TGraphicsColor c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}
