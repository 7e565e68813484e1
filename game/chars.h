// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Words are counted in characters (code points), never in bytes or UTF-16 units.
#pragma once

#include <QString>

// Number of characters of s.
int CharCount(const QString &s);
// count characters of s from the 1-based character position pos; empty beyond the end.
QString CharCopy(const QString &s, int pos, int count);
// 1-based character position of sub within s, 0 when absent.
int CharPos(const QString &sub, const QString &s);
