// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "titlereader.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <chrono>

namespace {
// The first frame is handed to the display server and put on the screen after the window has
// painted it; the speech service's work waits until then rather than compete with it.
constexpr std::chrono::milliseconds FirstFrameSettles{500};
} // namespace

TTitleReader::TTitleReader(QLabel *title, TSpeaker *speaker)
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
    if (available)
        Title->setCursor(Qt::PointingHandCursor);
    else
        Title->unsetCursor();
    Pressed = false;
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
    if (watched != Title)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        StartSpeakerSoon();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: // a quick second tap
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!Speaker || !Speaker->Available() || mouse->button() != Qt::LeftButton)
            return false;
        if (event->type() != QEvent::MouseButtonRelease) {
            Pressed = true;
            return true;
        }
        // Letting go away from the title takes the tap back, as with a button.
        const bool tap = Pressed && Title->rect().contains(mouse->position().toPoint());
        Pressed = false;
        if (tap)
            emit Tapped();
        return true;
    }
    default:
        return false;
    }
}
