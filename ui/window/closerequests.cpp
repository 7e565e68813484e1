// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "closerequests.h"

#include "exitquestion.h"
#include "platform.h"

#include <QApplication>
#include <QGuiApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {
// How often a request made with a key held looks whether the key has been let go. A screen
// reader echoes a key as it comes to it, some milliseconds after the key; the question comes no
// earlier than this after the request, and no later than this after the key is let go.
constexpr std::chrono::milliseconds KeyLookedAt{250};

// Alt, of Alt+F4, the desktops' key for closing a window, is still held: the desktop makes the
// request as F4 goes down. The desktop is asked, not the keys the window has seen: the window
// manager takes Alt+F4 for itself.
bool KeyHeld()
{
    return QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier;
}
} // namespace

TCloseRequests::TCloseRequests(QWidget *window) : QObject(window), Window(window)
{
    // A close request made over the about window waits for it instead of being lost.
    Platform::HandOverBlockedCloseRequests(window, [this] { RequestedWhileBlocked(); });
}

bool TCloseRequests::Ask()
{
    // Made again once the key is let go; requests made meanwhile are the same wish.
    if (KeyHeld()) {
        if (!std::exchange(WaitsForKey, true))
            QTimer::singleShot(KeyLookedAt, this, [this] {
                WaitsForKey = false;
                Window->close();
            });
        return false;
    }
    // Whichever way it came, the waiting request is the one asked now.
    Waits = false;
    TExitQuestion question(Window);
    Asking = true;
    const bool yes = question.Ask() == TExitQuestion::TAnswer::Yes;
    Asking = false;
    return yes;
}

void TCloseRequests::RequestedWhileBlocked()
{
    if (!Asking && !qobject_cast<TExitQuestion *>(QApplication::activeModalWidget()))
        Waits = true;
}

void TCloseRequests::AskWhatWaited()
{
    if (Waits)
        QTimer::singleShot(0, this, [this] {
            if (Waits)
                Window->close();
        });
}

void TCloseRequests::WindowShown()
{
    // The requests that the desktop hands the window come to its window handle first. Installed
    // again at a later show, the filter stays one.
    if (QWindow *handle = Window->windowHandle())
        handle->installEventFilter(this);
}

bool TCloseRequests::eventFilter(QObject *watched, QEvent *event)
{
    // The desktop holds its requests back while a modal window is up, but one handed to the
    // window directly (a request that waited for a feedback) gets through, and Qt takes a request
    // that comes while the question is being asked as leave to close: also in the moment after
    // the question has gone from the screen and before its answer is taken, when no modal window
    // is up any more, and the game would end without a «Да».
    if (event->type() == QEvent::Close && watched == Window->windowHandle() &&
        (Asking || QApplication::activeModalWidget())) {
        RequestedWhileBlocked();
        event->ignore();
        return true;
    }
    return false;
}
