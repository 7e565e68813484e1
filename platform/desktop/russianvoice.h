// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which of the speech service's voices reads the task: never one for another language.
#pragma once

#include <QList>
#include <QLocale>
#include <QString>

// One voice as the speech service offers it.
struct TVoiceOffer
{
    QString Name;
    QLocale Locale;
    QString Module; // the synthesizer that speaks it ("espeak-ng", "rhvoice"...); may be unknown
};

// The index of the voice to read Russian with, or -1 when no voice speaks Russian. A Russian
// voice of any synthesizer but eSpeak comes first: eSpeak is on every Debian machine, so another
// one was put there on purpose. Of eSpeak's voices its plain one comes before its variants
// ("Russian+whisper"); otherwise the service's order stands.
int ChooseRussianVoice(const QList<TVoiceOffer> &offers);
