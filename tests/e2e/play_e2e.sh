#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Guards the real program on a real X server with the real pointer: the window comes up with
# its caption, a tile dragged into the answer row snaps into its slot, a close request asks
# first, Enter there keeps the game (the question opens on "Нет"), and "Да", reached with Tab,
# ends the program with status 0. Does not solve a level (the window tests do).
# Usage: play_e2e.sh TIMPARO_BINARY SCREENSHOT_DIR
set -euo pipefail
binary=$1
shots=${2:-.}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh"

start_x_session
QT_QPA_PLATFORM=xcb "$binary" &
APP_PID=$!

win=$(visible_window "Тимпаро") || fail "no window with the caption Тимпаро"
echo "window $win is up with the caption Тимпаро"

# Every place on the board is where the board reader sees it.
read_places || fail "the board cannot be read: $out"
read -r sx sy sw sh < <(place_box "slot 0")
slot0_colours() { colours_in "$sx" "$sy" "$sw" "$sh"; }
slot0_empty() { [[ "$(slot0_colours)" == "#FFFFFF" ]]; }
slot0_filled() { grep -q -v -x -e '#FFFFFF' -e '#000000' <<<"$(slot0_colours)"; }

until_true 10 slot0_empty || fail "slot 0 is not painted empty before the drag: $(slot0_colours)"

# Press in the middle of cell (1, 2), drag by steps, let go over the middle of slot 0.
read -r kx ky kw kh < <(place_box "cell 1 2")
drag_cell_1_2_to_slot_0
until_true 10 slot0_filled || fail "no letter came into slot 0"
sleep 0.2
import -window root "$shots/e2e-after-drag.png"

letters=$(grep -v -x -e '#FFFFFF' -e '#000000' <<<"$(slot0_colours)" || true)
[[ $(wc -l <<<"$letters") -eq 1 ]] || fail "slot 0 shows more than one colour (smoothed edges?): $letters"
cell=$(colours_in "$kx" "$ky" "$kw" "$kh")
[[ "$(grep -v -x -e '#FFFFFF' -e '#000000' <<<"$cell" || true)" == "" ]] ||
    fail "cell (1, 2) still shows a letter"
echo "the tile from cell (1, 2) snapped into slot 0 in colour $letters"

# A close request, as the desktop's close button sends it; Enter, the key a pupil plays with,
# answers «Нет».
wmctrl -i -c "$win"
question=$(visible_window "Вопрос") || fail "closing did not ask"
echo "the question came up"
import -window root "$shots/e2e-question.png"
kill -0 "$APP_PID" || fail "the program ended before the answer"
xdotool windowactivate --sync "$question" key Return
until_true 10 window_gone "Вопрос" ||
    fail "Enter left the question up"
sleep 0.3
kill -0 "$APP_PID" 2>/dev/null || fail "Enter on the question ended the game"
echo "Enter on the question kept the game"
ask_to_close "$win" Tab Return
ended_with_status_0 10
echo "Да ended the program with status 0"
echo "1 passed, 0 failed"
