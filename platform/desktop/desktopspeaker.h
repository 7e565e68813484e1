// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's speech service, speech-dispatcher, through Qt TextToSpeech, with a Russian
// voice. Everything that talks to the service runs on a thread of its own: connecting may start
// the service and lists every voice of every synthesizer, which takes from milliseconds to
// seconds, and a service in trouble may never answer at all; the window must never wait for it.
#pragma once

#include "speaker.h"

class QThread;
class TSpeechEngine;

class TDesktopSpeaker final : public TSpeaker
{
    Q_OBJECT

public:
    explicit TDesktopSpeaker(QObject *parent = nullptr);
    // Waits a little for the speech thread to end; one that does not ends the program at once.
    // Made once, by the program, and destroyed as it ends.
    ~TDesktopSpeaker() override;

    bool Available() const override { return IsAvailable; }
    void Say(const QString &text) override;
    void Start() override;

private:
    void SetAvailable(bool available);

    QThread *Thread;
    TSpeechEngine *Engine = nullptr; // lives on Thread, which deletes it as it ends
    bool IsAvailable = false;
};
