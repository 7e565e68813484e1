// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser's own speech (speechSynthesis) with a Russian voice. A browser lists its voices
// some time after the page loads, and some browsers never list one: until a Russian voice is
// found the task line stays plain text, as on a desktop without one.
#pragma once

#include "speaker.h"

#include <QTimer>

class TWebSpeaker final : public TSpeaker
{
    Q_OBJECT

public:
    explicit TWebSpeaker(QObject *parent = nullptr);

    bool Available() const override { return !VoiceName.isEmpty(); }
    void Say(const QString &text) override;
    void Start() override;

private:
    void LookForVoice();

    QTimer Looking;
    int LooksLeft = 0;
    QString VoiceName; // the browser's name of the Russian voice, empty while none is known
};
