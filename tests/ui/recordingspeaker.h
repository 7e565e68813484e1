// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A speaker that writes down what it is asked to say, with speech available or not as the test
// sets it.
#pragma once

#include "speaker.h"

#include <QStringList>

#include <functional>

class TRecordingSpeaker final : public TSpeaker
{
public:
    explicit TRecordingSpeaker(bool available = true) : IsAvailable(available) {}

    bool Available() const override { return IsAvailable; }
    void Say(const QString &text) override
    {
        Said << text;
        if (OnSay)
            OnSay();
    }
    void Start() override
    {
        ++Starts;
        if (OnStart)
            OnStart();
    }

    void SetAvailable(bool available)
    {
        IsAvailable = available;
        emit AvailableChanged(available);
    }

    QStringList Said;
    int Starts = 0;
    std::function<void()> OnSay;
    std::function<void()> OnStart;

private:
    bool IsAvailable;
};
