// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "titlereader.h"

#include "clickablelabel.h"

#include <QEvent>
#include <QTimer>

#include <chrono>

namespace {
// The first frame is handed to the display server and put on the screen after the window has
// painted it; the speech service's work waits until then rather than compete with it.
constexpr std::chrono::milliseconds FirstFrameSettles{500};
} // namespace

TTitleReader::TTitleReader(TClickableLabel *title, TSpeaker *speaker)
    : QObject(title), Title(title), Speaker(speaker)
{
    title->installEventFilter(this);
    connect(speaker, &TSpeaker::AvailableChanged, this, &TTitleReader::ShowAvailability);
    ShowAvailability(speaker->Available());
    if (title->isVisible())
        StartSpeakerSoon();
}

void TTitleReader::Read(const QString &text)
{
    if (Speaker && Speaker->Available())
        Speaker->Say(text);
}

void TTitleReader::ShowAvailability(bool available)
{
    Title->SetClickable(available);
}

void TTitleReader::StartSpeakerSoon()
{
    if (Started || !Speaker)
        return;
    Started = true;
    QTimer::singleShot(FirstFrameSettles, Speaker.data(), &TSpeaker::Start);
}

bool TTitleReader::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Title && event->type() == QEvent::Paint)
        StartSpeakerSoon();
    return false;
}
