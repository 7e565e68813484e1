#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Guards drags cut short on a real desktop (Xvfb with a window manager and the real pointer): a
# close request while a letter is held, answered with the question's own close box, which keeps
# the game; minimising while a letter is held; a second button pressed and the first let go
# outside the window; another desktop chosen while a letter is held. After each, the held letter
# is home again and can be put into the answer row, by a drag or by keys. Does not look at the
# feedback (the window tests do).
# Usage: interrupted_e2e.sh TIMPARO_BINARY SCREENSHOT_DIR
set -euo pipefail
binary=$1
shots=${2:-.}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh"

start_x_session
QT_QPA_PLATFORM=xcb "$binary" &
APP_PID=$!
win=$(visible_window "Тимпаро") || fail "no window with the caption Тимпаро"
# Every place on the board is where the board reader puts it; level 1 has a four-letter word.
until_true 10 read_places || fail "the board cannot be read: $out"
slot_filled() { shows_letter "slot $1"; }
cell_has_letter() { shows_letter "cell $1 $2"; }
# cell_at R C, slot_at SLOT: the screen point to press the cell's letter at, or to drop onto the
# slot.
cell_at() { place_centre "cell $1 $2"; }
slot_at() { place_centre "slot $1"; }

# press_and_hold R C: takes the letter of cell (r, c) and carries it over slot 1 of the answer
# row.
press_and_hold() {
    local x y tx ty
    read -r x y < <(cell_at "$1" "$2")
    read -r tx ty < <(slot_at 1)
    xdotool mousemove "$x" "$y" mousedown 1
    for step in 1 2 3 4; do
        xdotool mousemove $((x + (tx - x) * step / 4)) $((y + (ty - y) * step / 4))
        sleep 0.05
    done
}

# drag_to_slot R C SLOT: drags the letter of cell (r, c) into the slot and checks it arrived.
drag_to_slot() {
    local x y tx ty
    read -r x y < <(cell_at "$1" "$2")
    read -r tx ty < <(slot_at "$3")
    drag_from_to "$x" "$y" "$tx" "$ty"
    until_true 10 slot_filled "$3" || fail "the letter of cell ($1, $2) did not come into slot $3"
}

# 1. A close request while a letter is held; the question's close box answers it.
press_and_hold 1 2
wmctrl -i -c "$win"
question=$(visible_window "Вопрос") || fail "closing did not ask"
wmctrl -i -c "$question"
until_true 10 window_gone "Вопрос" ||
    fail "the question's close box left the question up"
xdotool mouseup 1
kill -0 "$APP_PID" 2>/dev/null || fail "the question's close box ended the game"
until_true 10 cell_has_letter 1 2 || fail "the letter held while closing did not go home"
slot_filled 1 && fail "a letter was left over the answer row"
drag_to_slot 1 2 0
echo "a close request mid-drag, closed with the question's close box: the game goes on"

# 2. Minimised while a letter is held, then restored.
press_and_hold 1 3
xdotool windowminimize --sync "$win"
xdotool mouseup 1
wmctrl -i -a "$win"
until_true 10 window_shown "Тимпаро" ||
    fail "the window did not come back"
sleep 0.3
until_true 10 cell_has_letter 1 3 || fail "the letter held while minimising did not go home"
drag_to_slot 1 3 1
echo "minimised mid-drag and restored: the letter went home and plays on"

# 3. A second button pressed while dragging, the first let go outside the window.
read -r x y < <(cell_at 2 2)
# Out past the window's top right corner.
read -r cx cy cw _ < <(client_geometry "$win")
xdotool mousemove "$x" "$y" mousedown 1
for step in 1 2 3 4; do
    xdotool mousemove $((x + (cx + cw + 100 - x) * step / 4)) $((y + (cy - 40 - y) * step / 4))
    sleep 0.05
done
xdotool mousedown 3
xdotool mouseup 1
xdotool mouseup 3
until_true 10 cell_has_letter 2 2 || fail "the letter let go outside the window did not go home"
drag_to_slot 2 2 2
echo "a second button, the first let go outside: the letter went home and plays on"

# 4. Another desktop chosen while a letter is held: the window manager unmaps the window; the
# button is let go there, and the pupil comes back.
press_and_hold 0 1
wmctrl -s 1
until_true 10 window_gone "Тимпаро" ||
    fail "the window stayed on the screen on another desktop"
xdotool mouseup 1
wmctrl -s 0
until_true 10 window_shown "Тимпаро" ||
    fail "the window did not come back with its desktop"
until_true 10 cell_has_letter 0 1 || fail "the letter held over a desktop switch did not go home"
slot_filled 3 && fail "a letter was left over the answer row"
# Keys play on: the first Space shows the cursor on the top-left letter, the second puts it in.
xdotool windowactivate --sync "$win"
xdotool key space
sleep 0.3
xdotool key space
until_true 10 slot_filled 3 || fail "Space placed nothing after the desktop switch"
import -window root "$shots/e2e-interrupted.png"
echo "another desktop mid-drag and back: the letter went home and Space plays on"

kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=
echo "4 passed, 0 failed"
