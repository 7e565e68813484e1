// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sends a window the close request that a desktop's close button sends: a WM_PROTOCOLS message
// saying WM_DELETE_WINDOW, straight to the window. Where no window manager runs nothing else
// makes one: wmctrl asks the window manager, and xdotool's windowclose destroys the window.
// Usage: e2e_close_request WINDOW_ID
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("usage: e2e_close_request WINDOW_ID\n", stderr);
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("e2e_close_request: no X display\n", stderr);
        return 1;
    }
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    request.type = Atom(connection, "WM_PROTOCOLS");
    request.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
    request.data.data32[1] = XCB_CURRENT_TIME;
    xcb_generic_error_t *error = xcb_request_check(
        connection,
        xcb_send_event_checked(connection, false, request.window, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char *>(&request)));
    if (error)
        std::fprintf(stderr, "e2e_close_request: X error %d\n", error->error_code);
    std::free(error);
    xcb_disconnect(connection);
    return error ? 1 : 0;
}
