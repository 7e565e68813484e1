#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The three ways to the colour marks, on the real program: --help names the option, in Russian,
# without a desktop; the menu entry's second action, «Тимпаро с метками цветов», starts the
# game with a mark on every letter, where the plain entry starts it without; and F3 turns them
# off and on again.
# Usage: colour_marks_e2e.sh TIMPARO_BINARY DESKTOP_FILE SCREENSHOT_DIR
set -euo pipefail
binary=$1 desktop=$2 shots=${3:-.}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh"

help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$binary" --help) || fail "--help did not end with status 0"
grep -q -e '--colour-marks' <<<"$help" || fail "--help does not name --colour-marks: $help"
grep -q '^Параметры:' <<<"$help" || fail "--help is not in Russian: $help"
echo "--help names --colour-marks, in Russian"

# desktop_key GROUP KEY: a key's value in a group of the menu entry.
desktop_key() {
    awk -v group="[$1]" -v key="$2" '
        /^\[/ { inside = ($0 == group) }
        inside && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$desktop"
}
[[ $(desktop_key "Desktop Entry" Actions) == *colour-marks\;* ]] ||
    fail "the menu entry lists no action colour-marks"
[[ $(desktop_key "Desktop Action colour-marks" Name) == "Тимпаро с метками цветов" ]] ||
    fail "the action is not named «Тимпаро с метками цветов»"

# The marks are drawn in #202020, which nothing else in the grid is: the grid's lines are black,
# its letters in their colours, unsmoothed, on white.
mark_pixels() {
    import -window root -crop "${gw}x${gh}+$gx+$gy" +repage -depth 8 txt:- |
        grep -c '#202020' || true
}

# start EXEC_LINE: starts what a menu entry's Exec starts, with the built program for timparo.
start() {
    local -a command
    read -r -a command <<<"$1"
    [[ ${command[0]} == timparo ]] || fail "the entry starts ${command[0]}, not timparo"
    QT_QPA_PLATFORM=xcb "$binary" "${command[@]:1}" &
    APP_PID=$!
    win=$(visible_window "Тимпаро") || fail "no window with the caption Тимпаро"
    # The grid, where the board reader sees it, painted with its letters: more colours in it
    # than its black and white.
    until_true 10 read_places || fail "the board cannot be read: $out"
    read -r gx gy gw gh < <(place_box grid)
    until_true 10 eval '[[ $(colours_in "$gx" "$gy" "$gw" "$gh" | wc -l) -gt 4 ]]' ||
        fail "the board was not painted"
}

stop() {
    end_process "$APP_PID"
    APP_PID=
}

start_x_session

start "$(desktop_key "Desktop Entry" Exec)"
plain=$(mark_pixels)
[[ $plain -eq 0 ]] || fail "the plain entry shows $plain pixels of marks"
stop
echo "the plain entry starts the game without marks"

start "$(desktop_key "Desktop Action colour-marks" Exec)"
# Eighteen marks of at least 40 pixels each (the star and the moon, the smallest, have 60).
until_true 10 eval '[[ $(mark_pixels) -ge $((18 * 40)) ]]' ||
    fail "«Тимпаро с метками цветов» shows only $(mark_pixels) pixels of marks"
import -window root "$shots/e2e-colour-marks.png"
echo "«Тимпаро с метками цветов» starts the game with $(mark_pixels) pixels of marks"

xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
xdotool key F3
until_true 10 eval '[[ $(mark_pixels) -eq 0 ]]' || fail "F3 left $(mark_pixels) pixels of marks"
xdotool key F3
until_true 10 eval '[[ $(mark_pixels) -ge $((18 * 40)) ]]' || fail "F3 did not bring the marks back"
echo "F3 turned the marks off and on again"
stop
