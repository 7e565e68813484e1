# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Guards playing without a pointer on the real program: on a private X server with its own
# session bus and accessibility bus (AT-SPI), a script that sees the program only through that
# bus reads the task and the tiles and solves a level, either by the tiles' press actions alone
# (actions) or with key presses alone (keys, through xdotool), and opens and closes the about
# window the same way. Does not try a screen reader's speech.
# Usage: atspi_e2e.sh TIMPARO_BINARY SCREENSHOT_DIR actions|keys
set -euo pipefail
binary=$1
shots=${2:-.}
by=${3:-actions}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh"

stop_buses() {
    [[ -n "${reader:-}" ]] && kill "$reader" 2>/dev/null || true
    rm -f "${ready:-}"
    stop_session_bus
    stop_x_session
}

start_x_session
trap stop_buses EXIT
start_session_bus

# The reader listens before the program starts, as a screen reader does. Qt sends the
# accessibility bus only the events that some reader listens for: it asks the bus's registry as
# it connects, and learns of a reader that comes later from a signal of the registry, which Qt
# 6.8 on a busy machine was seen to miss; the script then heard nothing at all, not even the
# praise. The script makes the file once it listens, and waits for it to go before it plays.
ready=$(mktemp -u)
/usr/bin/python3 "$here/atspi_play.py" --by "$by" --shots "$shots" --ready "$ready" &
reader=$!
until_true 20 test -e "$ready" || fail "the script did not start listening"

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$binary" &
APP_PID=$!
win=$(visible_window "Тимпаро") || fail "no window with the caption Тимпаро"
# Keys go to the window that has the focus, as on a desktop.
xdotool windowactivate --sync "$win"
rm -f "$ready"

wait "$reader" || fail "the level was not played through the accessibility bus"
import -window root "$shots/e2e-$by-next-level.png"
kill -0 "$APP_PID" || fail "the program ended"
