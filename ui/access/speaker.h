// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What reads the task aloud: the desktop's speech service in the program, a recorder in tests.
#pragma once

#include <QObject>
#include <QString>

class TSpeaker : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether a Russian voice is ready to speak; false until it is known, and for good when the
    // machine has none.
    virtual bool Available() const = 0;
    // Cuts off whatever is being said and says text instead; returns at once.
    virtual void Say(const QString &text) = 0;
    // Begins looking for a voice. Called once the window's first frame is up, so that start-up
    // does not wait for the speech service.
    virtual void Start() = 0;

signals:
    void AvailableChanged(bool available);
};
