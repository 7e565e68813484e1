// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktopspeaker.h"

#include "russianvoice.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QIODevice>
#include <QTextToSpeech>
#include <QThread>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
#ifdef Q_OS_WIN
// Windows' own speech (SAPI), which offers the voices installed with Windows' languages.
const QString EngineName = QStringLiteral("sapi");
#else
const QString EngineName = QStringLiteral("speechd");
#endif
// How long the program, once closed, waits for the speech thread to end.
constexpr int ExitWaitMs = 2000;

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
    Q_OBJECT

public:
    // Connects to the service and chooses the voice. Without a service or a Russian voice
    // nothing is asked of the service again.
    void Connect() { emit Connected(ConnectAndChoose()); }

    void Say(const QString &text)
    {
        if (!Engine)
            return;
        // A new tap restarts the sentence rather than queueing another. Only while it is still
        // being said: Qt's stop cancels everything the speech service is saying, a screen
        // reader's words too, mid-word; a sentence said anew otherwise waits for the screen
        // reader's to end.
        if (Engine->state() == QTextToSpeech::Speaking)
            Engine->stop();
        Engine->say(text);
    }

signals:
    void Connected(bool available);

private:
    bool ConnectAndChoose()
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

    QTextToSpeech *Engine = nullptr;
};

TDesktopSpeaker::TDesktopSpeaker(QObject *parent) : TSpeaker(parent), Thread(new QThread)
{
    Thread->setObjectName(QStringLiteral("speech"));
}

TDesktopSpeaker::~TDesktopSpeaker()
{
    Thread->quit();
    if (Thread->wait(QDeadlineTimer(ExitWaitMs))) {
        delete Thread;
        return;
    }
    // A service that stopped answering holds the thread in a call that never returns, and a slow
    // one (Wine's SAPI lists its voices for seconds) keeps it busy inside Qt's own code. The
    // speaker goes only as the program ends, after the window: the program then ends at once,
    // without taking Qt apart under the running thread, which ended it in Qt's fatal error
    // ("QThread: Destroyed while thread is still running") instead of a clean exit.
    // Only the program's own streams: the speech library reads the service through a stream
    // of its own, locked by the thread that waits in it.
    std::fflush(stdout);
    std::fflush(stderr);
#ifdef Q_OS_WIN
    // Windows' own exit would still unload Qt's libraries, and their thread data, under it.
    TerminateProcess(GetCurrentProcess(), EXIT_SUCCESS);
#endif
    std::_Exit(EXIT_SUCCESS);
}

void TDesktopSpeaker::Start()
{
    if (Engine)
        return;
    Engine = new TSpeechEngine;
    Engine->moveToThread(Thread);
    connect(Thread, &QThread::finished, Engine, &QObject::deleteLater);
    connect(Engine, &TSpeechEngine::Connected, this, &TDesktopSpeaker::SetAvailable);
    Thread->start();
    QMetaObject::invokeMethod(Engine, &TSpeechEngine::Connect, Qt::QueuedConnection);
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

#include "desktopspeaker.moc"
