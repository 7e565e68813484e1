#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A level by ear: plays Timparo on a private X server and accessibility bus as a pupil who hears
# only what a screen reader is told (ear_play.py), and prints the estimated seconds of real
# speech a level takes.
# Usage: tests/bench/ear_bench.sh BINARY [tab|walk] [LEVELS]
set -euo pipefail
binary=$1
way=${2:-tab}
levels=${3:-3}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../e2e/xsession.sh"

heard=$(mktemp)
LISTENER_PID=
APP_PID=
cleanup() {
    [[ -n "$APP_PID" ]] && kill "$APP_PID" 2>/dev/null || true
    [[ -n "$LISTENER_PID" ]] && kill "$LISTENER_PID" 2>/dev/null || true
    stop_session_bus
    stop_x_session
    wait 2>/dev/null || true
    rm -f "$heard"
}
start_x_session
trap cleanup EXIT
start_session_bus
# No speech service: nothing is said aloud, the figures come from what was told.
export SPEECHD_CMD=/nonexistent/speech-dispatcher
/usr/bin/python3 "$here/../e2e/announcements.py" "$heard" 2>/dev/null &
LISTENER_PID=$!
sleep 1
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$binary" 2>/dev/null &
APP_PID=$!
win=$(visible_window "Тимпаро") || fail "no window with the caption Тимпаро"
xdotool windowactivate --sync "$win"
/usr/bin/python3 "$here/ear_play.py" --heard "$heard" --way "$way" --levels "$levels"
