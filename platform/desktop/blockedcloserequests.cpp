// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "blockedcloserequests.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <utility>

#ifdef TIMPARO_X11
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <tuple>

namespace {
// Both names are asked for before either answer is awaited: one trip to the X server at
// start-up, not two.
std::pair<quint32, quint32> Atoms(xcb_connection_t *connection, const char *first,
                                  const char *second)
{
    const auto ask = [connection](const char *name) {
        return xcb_intern_atom(connection, false, std::strlen(name), name);
    };
    const auto answer = [connection](xcb_intern_atom_cookie_t cookie) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        const quint32 atom = reply ? reply->atom : 0;
        std::free(reply);
        return atom;
    };
    const xcb_intern_atom_cookie_t firstAsked = ask(first);
    const xcb_intern_atom_cookie_t secondAsked = ask(second);
    const quint32 firstAtom = answer(firstAsked);
    return {firstAtom, answer(secondAsked)};
}
} // namespace
#endif

TBlockedCloseRequests::TBlockedCloseRequests(QWidget *window, std::function<void()> requested)
    : QObject(window), Window(window), Requested(std::move(requested))
{
#ifdef TIMPARO_X11
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers as X11 too, with no connection to the server.
    if (!x11 || !x11->connection())
        return;
    std::tie(Protocols, DeleteWindow) =
        Atoms(x11->connection(), "WM_PROTOCOLS", "WM_DELETE_WINDOW");
    qApp->installNativeEventFilter(this);
#endif
}

TBlockedCloseRequests::~TBlockedCloseRequests()
{
    qApp->removeNativeEventFilter(this);
}

bool TBlockedCloseRequests::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
#ifdef TIMPARO_X11
    if (eventType != "xcb_generic_event_t" || !Window || !Window->windowHandle())
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto *request = static_cast<const xcb_client_message_event_t *>(message);
    // Without a modal window Qt makes it the window's close event, as always.
    if (request->format == 32 && request->type == Protocols &&
        request->data.data32[0] == DeleteWindow &&
        request->window == Window->windowHandle()->winId() && QApplication::activeModalWidget())
        Requested();
#else
    Q_UNUSED(eventType)
    Q_UNUSED(message)
#endif
    // Qt goes on with the event as before.
    return false;
}
