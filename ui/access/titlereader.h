// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lets the title line read the task aloud: while speech is available the title is clickable (the
// hand pointer, a click or a tap, a press of assistive technology); otherwise it stays plain text
// and its events pass on as before.
#pragma once

#include "speaker.h"

#include <QObject>
#include <QPointer>

class TClickableLabel;

class TTitleReader : public QObject
{
    Q_OBJECT

public:
    // Watches title, which owns the reader, and starts speaker once the title is first painted.
    TTitleReader(TClickableLabel *title, TSpeaker *speaker);

    // Says text, when speech is available.
    void Read(const QString &text);
    bool Available() const { return Speaker && Speaker->Available(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowAvailability(bool available);
    void StartSpeakerSoon();

    TClickableLabel *Title;
    QPointer<TSpeaker> Speaker;
    bool Started = false;
};
