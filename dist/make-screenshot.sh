#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes screenshots from the real program: a level in play with three letters already in the
# answer row. By default the README's and the store's picture, the window's client area only
# on a 1280x1024 screen; given a screen size, the whole screen, with the window as it opens
# there or, with "full", in full screen (F11). Runs on a private X server, so it needs no
# display (the test packages: xvfb, openbox, xdotool, x11-utils, imagemagick; and
# fonts-liberation2), and reads the board with the test suite's board reader
# (build/tests/e2e/e2e_board, built with the tests).
# Usage: dist/make-screenshot.sh [TIMPARO_BINARY [OUTPUT_PNG [WIDTHxHEIGHT [full]]]]
#   dist/make-screenshot.sh build/app/timparo shot-1366x768.png 1366x768
#   dist/make-screenshot.sh build/app/timparo shot-1920x1080-full.png 1920x1080 full
set -euo pipefail
export LC_ALL=C.UTF-8
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
binary=${1:-$here/../build/app/timparo}
out=${2:-$here/screenshot.png}
screen=${3:-}
mode=${4:-normal}
board=${E2E_BOARD:-$(dirname "$binary")/../tests/e2e/e2e_board}
. "$here/../tests/e2e/xsession.sh"

fail() { echo "make-screenshot.sh: $*" >&2; exit 1; }
[[ -x "$binary" ]] || fail "no program at $binary; build it first (./play or cmake --build build)"
[[ -x "$board" ]] ||
    fail "no board reader at $board; build the tests (cmake --build build) or set E2E_BOARD"
[[ -z "$screen" || "$screen" =~ ^[0-9]+x[0-9]+$ ]] || fail "a screen is given as WIDTHxHEIGHT"
[[ "$mode" == normal || "$mode" == full ]] || fail "the mode is normal or full"
# The client area as laid out, read from the window's form, where it is designed.
read -r laid_w laid_h < <(sed -n '/name="TForm1"/,/<\/rect>/{
    s|.*<width>\([0-9]*\)</width>.*|\1|p; s|.*<height>\([0-9]*\)</height>.*|\1|p; }' \
    "$here/../assets/uMain.ui" | paste -sd' ')
[[ -n "$laid_w" && -n "$laid_h" ]] || fail "no laid-out size in assets/uMain.ui"

start_x_session "${screen:-1280x1024}"
sw=$(xdpyinfo | awk '/dimensions:/{split($2, s, "x"); print s[1]}')
sh=$(xdpyinfo | awk '/dimensions:/{split($2, s, "x"); print s[2]}')
runtime=$(mktemp -d)
shot="$runtime/screen.png"
trap 'rm -rf "$runtime"; stop_x_session' EXIT

# board COMMAND: the board reader on a fresh picture of the screen; its output is in $said.
board() {
    read -r cx cy cw ch < <(client_geometry "$win")
    import -window root "$shot"
    said=$(XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen "$board" "$1" "$shot" \
        "$cx" "$cy" "$cw" "$ch" "$zoom" 2>&1)
}
# drag FROM_X FROM_Y TO_X TO_Y: press, move in steps as a hand does, let go (screen pixels).
drag() {
    xdotool mousemove "$1" "$2" mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove $(($1 + ($3 - $1) * step / 8)) $(($2 + ($4 - $2) * step / 8))
        sleep 0.03
    done
    xdotool mouseup 1
    sleep 0.3
}

QT_QPA_PLATFORM=xcb "$binary" >/dev/null 2>&1 &
APP_PID=$!
win=$(visible_window "Тимпаро") || fail "the window did not come up"
until_true 5 test -n "$(frame_extents "$win")" || fail "the window was not framed"
xdotool windowactivate --sync "$win"
if [[ $mode == full ]]; then
    xdotool key F11
    until_true 10 bash -c "[[ \"\$(. '$here/../tests/e2e/xsession.sh'; client_geometry $win)\" == '0 0 $sw $sh' ]]" ||
        fail "F11 did not fill the screen"
    zoom=$(awk -v h="$sh" -v lh="$laid_h" 'BEGIN { printf "%.17g\n", h / lh }')
else
    # The zoom the window opens at: 1 where it fits whole with its frame, else the largest that
    # does.
    read -r fl fr ft fb < <(frame_extents "$win")
    zoom=$(awk -v W="$sw" -v H="$sh" -v fw=$((fl + fr)) -v fh=$((ft + fb)) \
        -v lw="$laid_w" -v lh="$laid_h" 'BEGIN {
        if (lw + fw <= W && lh + fh <= H) z = 1
        else { a = (W - fw) / lw; b = (H - fh) / lh; z = a < b ? a : b }
        printf "%.17g\n", z }')
fi
until_true 10 board check || fail "the board is not drawn as expected: $said"

# The first three letters of the word, so the level stays unjudged and no feedback hides the
# board.
board solve || fail "$said"
word=$(grep -o 'the word is .*' <<<"$said" | cut -d' ' -f4)
grep -E '^[0-9]+ [0-9]+ [0-9]+ [0-9]+$' <<<"$said" | head -n3 | while read -r fx fy tx ty; do
    drag "$fx" "$fy" "$tx" "$ty"
done
sleep 0.3
board look || fail "$said"
for slot in 0 1 2; do
    grep -q "^slot $slot #" <<<"$said" || fail "slot $slot shows no letter: $said"
done
if [[ -z "$screen" ]]; then
    import -window "$win" "PNG24:$out"
    [[ "$(identify -format '%wx%h' "$out")" == "${laid_w}x$laid_h" ]] ||
        fail "the picture is $(identify -format '%wx%h' "$out"), not the window's ${laid_w}x$laid_h"
else
    import -window root "PNG24:$out"
fi
echo "$out: $(identify -format '%wx%h' "$out"), zoom $zoom, ${word:0:3} of $word in the answer row"
