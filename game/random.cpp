// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "random.h"

#include <QDateTime>

namespace {
TStdRandomSource &OwnSource()
{
    static TStdRandomSource source;
    return source;
}

TRandomSource *Installed = nullptr;
} // namespace

int TStdRandomSource::Random(int n)
{
    // A bound below 1 has no value to draw. Random(1) is 0, and still takes its value from the
    // generator like every other draw.
    if (n < 1)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(Engine);
}

int Random(int n)
{
    return (Installed ? *Installed : static_cast<TRandomSource &>(OwnSource())).Random(n);
}

void Randomize()
{
    OwnSource().Seed(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
}

TRandomSource *InstallRandomSource(TRandomSource *source)
{
    TRandomSource *previous = Installed;
    Installed = source;
    return previous;
}
