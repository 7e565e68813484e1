// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chars.h"

#include <string>

// Words are turned into UTF-32 before counting, cutting or searching, so a character that takes
// two UTF-16 units in a QString still counts as one.
int CharCount(const QString &s)
{
    return static_cast<int>(s.toStdU32String().size());
}

QString CharCopy(const QString &s, int pos, int count)
{
    const std::u32string chars = s.toStdU32String();
    // Checked first because substr throws when it starts beyond the end; a count that runs past
    // the end is merely cut short.
    if (pos < 1 || count < 1 || static_cast<std::size_t>(pos) > chars.size())
        return {};
    return QString::fromStdU32String(
        chars.substr(static_cast<std::size_t>(pos - 1), static_cast<std::size_t>(count)));
}

int CharPos(const QString &sub, const QString &s)
{
    if (sub.isEmpty())
        return 0;
    const std::size_t at = s.toStdU32String().find(sub.toStdU32String());
    return at == std::u32string::npos ? 0 : static_cast<int>(at) + 1;
}
