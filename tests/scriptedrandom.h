// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A random source whose draws a test dictates, and which remembers every draw it was asked for.
#pragma once

#include "random.h"

#include <QtTest/QTest>

#include <deque>
#include <random>
#include <vector>

struct TDraw
{
    int n;     // the bound asked for
    int value; // what was answered
    bool operator==(const TDraw &o) const { return n == o.n && value == o.value; }
};

inline char *toString(const TDraw &d)
{
    return QTest::toString(QStringLiteral("Random(%1)=%2").arg(d.n).arg(d.value));
}

class TScriptedRandom final : public TRandomSource
{
public:
    // Draws beyond the script come from a generator seeded with fallbackSeed.
    explicit TScriptedRandom(std::uint32_t fallbackSeed = 1) : Fallback(fallbackSeed)
    {
        Previous = InstallRandomSource(this);
    }
    ~TScriptedRandom() override { InstallRandomSource(Previous); }

    void Script(std::initializer_list<int> values) { Queue.insert(Queue.end(), values); }
    void Script(int value) { Queue.push_back(value); }
    bool ScriptUsedUp() const { return Queue.empty(); }

    int Random(int n) override
    {
        int value;
        if (!Queue.empty()) {
            value = Queue.front();
            Queue.pop_front();
            // A scripted value out of range is a fault of the test, not of the program.
            if (value < 0 || value >= n)
                qFatal("scripted draw %d is out of Random(%d)", value, n);
        } else {
            value = std::uniform_int_distribution<int>(0, n - 1)(Fallback);
        }
        Draws.push_back({n, value});
        return value;
    }

    std::vector<TDraw> Draws;

private:
    std::deque<int> Queue;
    std::mt19937 Fallback;
    TRandomSource *Previous = nullptr;
};
