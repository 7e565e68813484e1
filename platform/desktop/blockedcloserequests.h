// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Close requests that the desktop sends the main window while one of the program's modal windows
// (the about window, a message, the exit question) is up. Qt drops them there, so a wish to end
// the game made over the about window would be lost; they are handed to the window's own handler,
// which asks as soon as the modal window is gone. X11 is the desktop that sends them: Windows
// gives a blocked window's close button to the modal window itself.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

class TBlockedCloseRequests : public QObject, public QAbstractNativeEventFilter
{
public:
    // Watches what the desktop sends the application, where that is X11, for as long as the
    // window lives; elsewhere nothing.
    TBlockedCloseRequests(QWidget *window, std::function<void()> requested);
    ~TBlockedCloseRequests() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    QPointer<QWidget> Window;
    std::function<void()> Requested;
    // The names X11 gives a close request: a WM_PROTOCOLS message that says WM_DELETE_WINDOW.
    quint32 Protocols = 0;
    quint32 DeleteWindow = 0;
};
