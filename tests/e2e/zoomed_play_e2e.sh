#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Guards zoomed play with the real pointer under a window manager: level 1 solved at the
# 1024x600 screen's start-up zoom (0.775) and in full screen on 1920x1080 (1.4555), on
# 1998x1484 in full screen and on 1998x1503 maximised (both zoom 2), the praise shown at its
# zoomed place; F11 pressed during the praise is dropped, as every key then is, and the next
# level comes on time, whole, at the zoom it had, F11 working again there; F11 in and out during
# a drag, the tile landing where it was let go.
# Does not check every screen size (screens_e2e.sh does).
# Usage: zoomed_play_e2e.sh TIMPARO_BINARY E2E_BOARD SHOT_DIR
set -euo pipefail
binary=$1
board=$2
shots=${3:-.}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh"

passed=0
# The board reader's own runtime folder, so that Qt does not warn into its output.
runtime="$shots/e2e-runtime"
mkdir -p "$runtime" && chmod 700 "$runtime"

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.17g\n", a / b }'; }
client_is() { read -r _ _ cw ch < <(client_geometry "$win"); [[ "$cw $ch" == "$1 $2" ]]; }

# drag FROM_X FROM_Y TO_X TO_Y: press, move in steps as a hand does, let go (screen pixels).
drag() {
    xdotool mousemove "$1" "$2" mousedown 1
    for step in 1 2 3 4 5 6; do
        xdotool mousemove $(($1 + ($3 - $1) * step / 6)) $(($2 + ($4 - $2) * step / 6))
        sleep 0.03
    done
    xdotool mouseup 1
    sleep 0.2
}

# open SCREEN: the program on a fresh screen of that size, its board drawn.
open() {
    start_x_session "$1"
    sw=${1%x*} sh=${1#*x}
    shot="$shots/zoomed-play-$1.png"
    QT_QPA_PLATFORM=xcb "$binary" >/dev/null 2>&1 &
    APP_PID=$!
    win=$(visible_window "Тимпаро") || fail "$1: no window"
    until_true 5 test -n "$(frame_extents "$win")" || fail "$1: the window was not framed"
    xdotool windowactivate --sync "$win"
}

# solve ZOOM WHAT: reads the word off the board and drags its letters into the answer row; the
# praise comes up at the zoom. Sets $dropped to the time of the last drop.
solve() {
    until_true 10 board check "$1" || fail "$2: $out"
    board solve "$1" || fail "$2: $out"
    local drags=$out
    echo "$2: $(grep -o 'the word is .*' <<<"$drags" || true)"
    while read -r fx fy tx ty; do
        [[ $fx =~ ^[0-9]+$ ]] || continue
        drag "$fx" "$fy" "$tx" "$ty"
        dropped=$SECONDS
    done <<<"$drags"
    until_true 5 board feedback "$1" || fail "$2: no praise at zoom $1: $out"
    cp "$shot" "$shots/zoomed-play-praise-${2// /-}.png"
    echo "$2: solved, the praise shows at zoom $1"
    passed=$((passed + 1))
}

# next_level ZOOM WHAT: after the praise, level 2 is up, whole, its answer row empty.
next_level() {
    until_true 15 board check "$1" || fail "$2: $out"
    board look "$1"
    [[ $(grep -c '^slot .* empty ' <<<"$out") -eq 4 ]] || fail "$2: the answer row is not empty: $out"
    [[ $(grep -c '^cell .* #' <<<"$out") -eq 18 ]] || fail "$2: not 18 letters: $out"
}

# 1. The 1024x600 screen's start-up zoom; F11 during the praise.
open 1024x600
zoom=$(ratio 575 742)
until_true 10 client_is 774 575 || fail "1024x600: the client area is $(client_geometry "$win")"
solve "$zoom" "1024x600 at 0.775"
xdotool key F11
sleep 1
client_is 774 575 || fail "1024x600: F11 acted during the praise: $(client_geometry "$win")"
board feedback "$zoom" || fail "1024x600: the praise went: $out"
next_level "$zoom" "1024x600 after the praise"
took=$((SECONDS - dropped))
((took >= 9 && took <= 14)) || fail "1024x600: the praise took $took s"
client_is 774 575 || fail "1024x600: F11 from the praise acted afterwards: $(client_geometry "$win")"
xdotool key F11
until_true 10 client_is 1024 600 || fail "1024x600: F11 after the praise left $(client_geometry "$win")"
next_level "$(ratio 600 742)" "1024x600 full screen after the praise"
echo "1024x600: F11 during the praise was dropped; the next level came after $took s, and F11 there went full screen"
passed=$((passed + 1))
stop_x_session

# 2. Full screen on 1920x1080 at 1.4555; F11 during the praise is dropped, F11 after it works.
open 1920x1080
xdotool key F11
until_true 10 client_is 1920 1080 || fail "1920x1080: F11 left $(client_geometry "$win")"
solve "$(ratio 1080 742)" "1920x1080 full screen"
xdotool key F11
sleep 1
next_level "$(ratio 1080 742)" "1920x1080 full screen after the praise"
client_is 1920 1080 || fail "1920x1080: F11 from the praise acted: $(client_geometry "$win")"
xdotool key F11
until_true 10 client_is 999 742 || fail "1920x1080: F11 after the praise left $(client_geometry "$win")"
next_level 1 "1920x1080 back to normal"
echo "1920x1080: F11 during the praise dropped; back to normal with F11 after it"
passed=$((passed + 1))
stop_x_session

# 3. Zoom 2, full screen and maximised.
open 1998x1484
xdotool key F11
until_true 10 client_is 1998 1484 || fail "1998x1484: F11 left $(client_geometry "$win")"
solve 2 "1998x1484 full screen at zoom 2"
stop_x_session
open 1998x1503
wmctrl -i -r "$win" -b add,maximized_vert,maximized_horz
until_true 10 client_is 1998 1484 || fail "1998x1503: maximised to $(client_geometry "$win")"
solve 2 "1998x1503 maximised at zoom 2"
stop_x_session

# 4. F11 during drags on 1366x768: into full screen, the tile let go over slot 0; out of full
# screen, the tile let go on the grid goes home.
open 1366x768
until_true 10 board check 1 || fail "1366x768: $out"
board look 1
read -r _ _ _ colour fx fy < <(grep '^cell 2 5 ' <<<"$out")
xdotool mousemove "$fx" "$fy" mousedown 1 mousemove $((fx + 10)) $((fy - 30))
xdotool key F11
until_true 10 client_is 1366 768 || fail "1366x768: F11 during the drag left $(client_geometry "$win")"
full=$(ratio 768 742)
until_true 10 board look "$full" || fail "1366x768: $out"
read -r _ _ _ sx sy < <(grep '^slot 0 ' <<<"$out")
for step in 1 2 3 4; do
    xdotool mousemove $((fx + (sx - fx) * step / 4)) $((fy + (sy - fy) * step / 4))
    sleep 0.05
done
xdotool mouseup 1
sleep 0.3
board look "$full"
grep -q "^slot 0 $colour " <<<"$out" || fail "1366x768: the tile is not in slot 0: $out"
grep -q '^cell 2 5 empty ' <<<"$out" || fail "1366x768: cell (2, 5) still shows a letter: $out"
echo "1366x768: F11 into full screen during a drag; the tile landed in slot 0"
passed=$((passed + 1))

read -r _ _ _ colour fx fy < <(grep '^cell 0 0 ' <<<"$out")
xdotool mousemove "$fx" "$fy" mousedown 1 mousemove $((fx + 20)) $((fy + 20))
xdotool key F11
until_true 10 client_is 999 742 || fail "1366x768: F11 out during the drag left $(client_geometry "$win")"
read -r cx cy _ _ < <(client_geometry "$win")
xdotool mousemove $((cx + 600)) $((cy + 420)) sleep 0.05 mousemove $((cx + 610)) $((cy + 430)) mouseup 1
sleep 0.3
until_true 5 eval 'board look 1 && grep -q "^cell 0 0 $colour " <<<"$out"' ||
    fail "1366x768: the tile is not back home: $out"
grep -q '^slot 0 #' <<<"$out" || fail "1366x768: slot 0 lost its letter: $out"
grep -q '^slot 1 empty ' <<<"$out" || fail "1366x768: slot 1 got a letter: $out"
echo "1366x768: F11 out of full screen during a drag; the tile let go on the grid went home"
passed=$((passed + 1))
stop_x_session
echo "$passed passed, 0 failed"
