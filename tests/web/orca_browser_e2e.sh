#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The page by ear in a real browser with a display: Orca 43 reading Debian's Chromium or
# Firefox ESR on a private X server, session bus and Russian desktop locale, its speech written
# to a file at the pace of a real voice (tests/e2e/orcasession.sh). The page is opened as a new
# user opens it, its address typed into the browser's address bar, and played with keys alone
# from what Orca says (orca_browser_play.py): the task, the first arrow, the placements, the
# praise and the next task.
# Usage: orca_browser_e2e.sh chromium|firefox SITE SHOTS
set -euo pipefail
engine=$1
site=$(realpath "$2")
shots=$(realpath "${3:-.}")
here=$(cd "$(dirname "$0")" && pwd)
e2e=$here/../e2e
. "$e2e/xsession.sh"
. "$e2e/orcasession.sh"
SECONDS=0
# Orca's voice takes as long as a pupil's does: its reading of the page as it loads, during which
# it keeps the arrows for itself, lasts as long as it would.
export ORCA_VOICE_PACE=${ORCA_VOICE_PACE:-0.08}

work=$(mktemp -d)
PLAYER_PID=
cleanup() {
    end_process "$PLAYER_PID"
    end_orca
    stop_session_bus
    stop_x_session
    wait 2>/dev/null || true
    rm -rf "$work"
}
start_x_session 1280x1024
trap cleanup EXIT
start_session_bus
start_orca "$work"
echo "Orca $ORCA_PID speaks after $SECONDS s"

status=0
PYTHONPATH=$e2e /usr/bin/python3 -B "$here/orca_browser_play.py" --engine "$engine" --site "$site" \
    --said "$ORCA_SAID" --profile "$work/profile" --shots "$shots" &
PLAYER_PID=$!
wait "$PLAYER_PID" || status=$?
PLAYER_PID=
cp "$ORCA_SAID" "$shots/web-orca-$engine-said.txt"
if [[ $status -ne 0 ]]; then
    end_orca
    cp "$work/orca-debug.txt" "$shots/web-orca-$engine-debug.txt"
    fail "the page as Orca said it in $engine, in $shots/web-orca-$engine-said.txt"
fi
echo "Orca in $engine took $SECONDS s"
