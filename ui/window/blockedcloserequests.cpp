// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "blockedcloserequests.h"

#include "closerequests.h"
#include "uMain.h"

#include <QApplication>
#include <QWindow>

#ifdef TIMPARO_X11
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {
// Waits for the server's answer; an unknown name is created, and a failed request gives 0, which
// is no atom's number.
quint32 Atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, false, std::strlen(name), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const quint32 atom = reply ? reply->atom : 0;
    // xcb leaves the reply to its caller; it is null on failure, which free accepts.
    std::free(reply);
    return atom;
}
} // namespace
#endif

TBlockedCloseRequests::TBlockedCloseRequests(TForm1 *form) : Form(form)
{
#ifdef TIMPARO_X11
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // Null on another platform, such as Wayland: no filter is installed and both atoms stay 0.
    if (!x11)
        return;
    Protocols = Atom(x11->connection(), "WM_PROTOCOLS");
    DeleteWindow = Atom(x11->connection(), "WM_DELETE_WINDOW");
    qApp->installNativeEventFilter(this);
#endif
}

TBlockedCloseRequests::~TBlockedCloseRequests()
{
    // Ignored where the constructor installed nothing.
    qApp->removeNativeEventFilter(this);
}

bool TBlockedCloseRequests::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
#ifdef TIMPARO_X11
    if (eventType != "xcb_generic_event_t" || !Form || !Form->windowHandle())
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks an event sent by another client, as a window manager's request is: 161 &
    // 127 gives 33, a client message.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    // The first data value tells a close request from other protocols sent under the same type,
    // such as a ping.
    const auto *request = static_cast<const xcb_client_message_event_t *>(message);
    // Without a modal window Qt makes it the window's close event, as always.
    if (request->format == 32 && request->type == Protocols &&
        request->data.data32[0] == DeleteWindow &&
        request->window == Form->windowHandle()->winId() && QApplication::activeModalWidget())
        Form->CloseRequests().RequestedWhileBlocked();
#else
    Q_UNUSED(eventType)
    Q_UNUSED(message)
#endif
    // Qt goes on with the event as before.
    return false;
}
