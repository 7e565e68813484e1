// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "webspeaker.h"

#include <emscripten/val.h>

using emscripten::val;

namespace {
// How often and how long the browser's list of voices is read: browsers fill it within a second
// or two of the first look, and then the list stays as it is.
constexpr int LookEveryMs = 500;
constexpr int Looks = 20;

val Synthesis()
{
    return val::global("window")["speechSynthesis"];
}

// The first Russian voice the browser offers, by name; a voice of the machine itself rather
// than one from a server, which a school's network may block.
QString RussianVoice()
{
    const val synthesis = Synthesis();
    if (synthesis.isUndefined() || synthesis.isNull())
        return {};
    const val voices = synthesis.call<val>("getVoices");
    const int count = voices["length"].as<int>();
    QString found;
    for (int i = 0; i < count; ++i) {
        const val voice = voices[i];
        const QString lang = QString::fromStdString(voice["lang"].as<std::string>());
        if (!lang.startsWith(QLatin1String("ru"), Qt::CaseInsensitive))
            continue;
        const QString name = QString::fromStdString(voice["name"].as<std::string>());
        if (voice["localService"].as<bool>())
            return name;
        if (found.isEmpty())
            found = name;
    }
    return found;
}
} // namespace

TWebSpeaker::TWebSpeaker(QObject *parent) : TSpeaker(parent)
{
    Looking.setInterval(LookEveryMs);
    connect(&Looking, &QTimer::timeout, this, &TWebSpeaker::LookForVoice);
}

void TWebSpeaker::Start()
{
    LooksLeft = Looks;
    LookForVoice();
    if (VoiceName.isEmpty())
        Looking.start();
}

void TWebSpeaker::LookForVoice()
{
    const QString voice = RussianVoice();
    if (!voice.isEmpty() || --LooksLeft <= 0)
        Looking.stop();
    if (voice.isEmpty())
        return;
    VoiceName = voice;
    emit AvailableChanged(true);
}

void TWebSpeaker::Say(const QString &text)
{
    if (VoiceName.isEmpty())
        return;
    val synthesis = Synthesis();
    // The voice is looked up again by name: the browser's voice objects are its own.
    const val voices = synthesis.call<val>("getVoices");
    val utterance = val::global("SpeechSynthesisUtterance").new_(text.toStdString());
    utterance.set("lang", std::string("ru-RU"));
    for (int i = 0, count = voices["length"].as<int>(); i < count; ++i)
        if (QString::fromStdString(voices[i]["name"].as<std::string>()) == VoiceName)
            utterance.set("voice", voices[i]);
    synthesis.call<void>("cancel");
    synthesis.call<void>("speak", utterance);
}
