// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktopspeaker.h"

#include "russianvoice.h"

#include <QDataStream>
#include <QIODevice>
#include <QTextToSpeech>

namespace {
const QString EngineName = QStringLiteral("speechd");

// Qt keeps the synthesizer of a voice (speech-dispatcher's output module) in the voice's own
// data, which only its stream form shows. Empty when the form is not the one expected.
QString ModuleOf(const QVoice &voice)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << voice;
    }
    QDataStream in(bytes);
    QString name;
    QLocale locale;
    int gender = 0, age = 0;
    QVariant data;
    in >> name >> locale >> gender >> age >> data;
    return in.status() == QDataStream::Ok && name == voice.name() ? data.toString() : QString();
}
} // namespace

// The engine with its Russian voice: made, used and deleted on the speech thread.
class TSpeechEngine : public QObject
{
public:
    // Connects to the service and chooses the voice; false when there is no service or no
    // Russian voice, and then nothing is asked of the service again.
    bool Connect()
    {
        // Asking for a missing plugin by name would print a warning.
        if (!QTextToSpeech::availableEngines().contains(EngineName))
            return false;
        Engine = new QTextToSpeech(EngineName, this);
        // The engine lists the voices of the locale in use only.
        QList<QVoice> voices;
        for (const QLocale &locale : Engine->availableLocales())
            if (locale.language() == QLocale::Russian) {
                Engine->setLocale(locale);
                voices += Engine->availableVoices();
            }
        QList<TVoiceOffer> offers;
        for (const QVoice &voice : voices)
            offers.append({voice.name(), voice.locale(), ModuleOf(voice)});
        const int chosen = ChooseRussianVoice(offers);
        if (chosen >= 0)
            Engine->setVoice(voices[chosen]);
        if (chosen < 0 || Engine->voice() != voices[chosen]) {
            delete Engine;
            Engine = nullptr;
            return false;
        }
        return true;
    }

    void Say(const QString &text)
    {
        if (!Engine)
            return;
        // A new tap restarts the sentence rather than queueing another.
        if (Spoken)
            Engine->stop();
        Engine->say(text);
        Spoken = true;
    }

private:
    QTextToSpeech *Engine = nullptr;
    bool Spoken = false;
};

TDesktopSpeaker::TDesktopSpeaker(QObject *parent) : TSpeaker(parent)
{
    Thread.setObjectName(QStringLiteral("speech"));
}

TDesktopSpeaker::~TDesktopSpeaker()
{
    Thread.quit();
    Thread.wait();
}

void TDesktopSpeaker::Start()
{
    if (Engine)
        return;
    Engine = new TSpeechEngine;
    Engine->moveToThread(&Thread);
    connect(&Thread, &QThread::finished, Engine, &QObject::deleteLater);
    Thread.start();
    QMetaObject::invokeMethod(
        Engine,
        [this, engine = Engine] {
            const bool available = engine->Connect();
            QMetaObject::invokeMethod(
                this, [this, available] { SetAvailable(available); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void TDesktopSpeaker::Say(const QString &text)
{
    if (!IsAvailable)
        return;
    QMetaObject::invokeMethod(
        Engine, [engine = Engine, text] { engine->Say(text); }, Qt::QueuedConnection);
}

void TDesktopSpeaker::SetAvailable(bool available)
{
    if (IsAvailable == available)
        return;
    IsAvailable = available;
    emit AvailableChanged(available);
}
