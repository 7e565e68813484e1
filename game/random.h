// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one random source that the whole program draws from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

class TRandomSource
{
public:
    virtual ~TRandomSource() = default;
    // Uniform in 0..n-1 for n >= 1.
    virtual int Random(int n) = 0;
};

class TStdRandomSource final : public TRandomSource
{
public:
    void Seed(std::uint32_t seed) { Engine.seed(seed); }
    int Random(int n) override;

private:
    std::mt19937 Engine;
};

// Draws from the program's random source.
int Random(int n);

// An entry of a fixed table, drawn with Random(the table's size).
template <typename Table> const typename Table::value_type &RandomEntry(const Table &table)
{
    return table[static_cast<std::size_t>(Random(static_cast<int>(table.size())))];
}

// Seeds the program's own source from the millisecond clock; done once, at start-up.
void Randomize();

// Puts another source in place of the program's own (tests script their draws with it) and
// returns the one that was in place. Null puts the program's own source back.
TRandomSource *InstallRandomSource(TRandomSource *source);
