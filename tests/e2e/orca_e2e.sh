#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Guards what a pupil who cannot see the board hears from a real screen reader: Orca on a
# private X server, session bus and Russian desktop locale, its speech written to a file by a
# speech-dispatcher module of the test's own. orca_play.py plays with keys alone and reads only
# that file: the task, every letter the cursor reaches with its colour and place, each row of the
# grid on F2, where-am-I, every placement with what the row holds, a wrong word with the new
# board, the right word with the praise and the next task, the exit question, F11, and the about
# window's new saying after paging. The praise and the try-again must come within two seconds of
# the word's last letter, which the module's time stamps show. Run with Orca 43 on Debian 12 and
# Orca 48 in the Debian 13 root.
# Usage: orca_e2e.sh TIMPARO_BINARY SCREENSHOT_DIR
set -euo pipefail
binary=$1
shots=${2:-.}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh"
. "$here/orcasession.sh"
SECONDS=0

work=$(mktemp -d)
LISTENER_PID=
cleanup() {
    [[ -n "$LISTENER_PID" ]] && kill "$LISTENER_PID" 2>/dev/null || true
    end_orca
    stop_session_bus
    stop_x_session
    wait 2>/dev/null || true
    rm -rf "$work"
}

start_x_session
trap cleanup EXIT
start_session_bus
start_orca "$work"
said=$ORCA_SAID
echo "Orca $ORCA_PID speaks after $SECONDS s: $(cut -d'|' -f5- "$said" | head -n3 | tr '\n' ' ')"

# A listener of the test's own writes down what the program announces and focuses, so that what
# Orca does not say is told apart: never told, dropped, or said late.
announced=$work/announced.txt
/usr/bin/python3 "$here/announcements.py" "$announced" 2>"$work/listener.err" &
LISTENER_PID=$!

# Orca turns the accessibility on for the programs it reads.
QT_QPA_PLATFORM=xcb "$binary" 2>"$work/app.err" &
APP_PID=$!
win=$(visible_window "Тимпаро") || fail "no window with the caption Тимпаро"
xdotool windowactivate --sync "$win"

status=0
/usr/bin/python3 "$here/orca_play.py" --said "$said" --sayings "$here/../../about/sayings.cpp" \
    --shots "$shots" --announced "$announced" || status=$?
import -window root "$shots/e2e-orca.png"
cp "$said" "$shots/e2e-orca-said.txt"
if [[ $status -ne 0 ]]; then
    end_orca
    cp "$work/orca-debug.txt" "$shots/e2e-orca-debug.txt"
    cp "$announced" "$shots/e2e-orca-announced.txt"
    fail "the game as Orca said it, in $shots/e2e-orca-said.txt"
fi
kill -0 "$APP_PID" || fail "the program ended"
echo "Orca's part took $SECONDS s"
