// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every request to close the main window, whichever way it comes, asked once with the exit
// question. A request that comes while a modal window or a feedback is up is not lost: one made
// over the about window, a message, the praise or a try-again waits and is asked as soon as it is
// gone; one made while the question itself is up is no new wish and is dropped. One made with a
// key still held (Alt+F4) waits until the key is let go: a screen reader that has not yet echoed
// the key would cut the question short with the echo. The window tells it when it is shown and
// when a modal window has gone (TForm1).
#pragma once

#include <QObject>

class QWidget;

class TCloseRequests : public QObject
{
public:
    explicit TCloseRequests(QWidget *window);

    // Asks the exit question for a request that has reached the window: true to close. A request
    // made while a key is held is refused for now and made again once the key is let go.
    bool Ask();
    // A close request that came while a modal window was up: the desktop's own (X11 holds them
    // back from a blocked window), or one handed to the window directly.
    void RequestedWhileBlocked();
    // Asks a request that waited (for a feedback, or for a modal window that has gone now, as
    // the window tells), once the event loop is back.
    void AskWhatWaited();
    // The window is shown: from now on the requests the desktop hands its window handle are
    // seen before the window takes them.
    void WindowShown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *Window;
    // A close request waits for the modal window that came before it.
    bool Waits = false;
    // The exit question is being asked, from its showing until its answer is taken.
    bool Asking = false;
    // A request made with a key held is waiting for the key to be let go.
    bool WaitsForKey = false;
};
