#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Guards close requests on a real X server, under a window manager (openbox's close, through
# wmctrl) and without one (WM_DELETE_WINDOW sent straight to the window): several requests in a
# row during a praise or a try-again, over the about window and over the question itself each
# end in exactly one question, asked once nothing else is up, and «Нет» keeps a game that plays
# on; without one, F1 works before the window was ever clicked. Does not look at the question's
# keys (the window tests do).
# Usage: close_e2e.sh TIMPARO_BINARY E2E_BOARD E2E_CLOSE_REQUEST SHOT_DIR
set -euo pipefail
binary=$1
board=$2
close_request=$3
shots=${4:-.}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh"

runtime="$shots/e2e-runtime"
mkdir -p "$runtime" && chmod 700 "$runtime"
passed=0

# request WINDOW: a close request, the way this session's desktop makes it.
request() {
    if [[ -n "${WM_PID:-}" ]]; then wmctrl -i -c "$1"; else "$close_request" "$1"; fi
}

# feedback_up: the praise's or the try-again's grey panel is on screen (at zoom 1 its left edge
# runs down x 16, from y 380).
feedback_up() {
    read -r cx cy _ _ < <(client_geometry "$win")
    [[ "$(colours_in $((cx + 16)) $((cy + 380)) 2 340)" == "#808080" ]]
}

question_up() { window_shown "Вопрос"; }
about_up() { window_shown "О программе"; }

# answer_no WHAT: the question, up once, answered «Нет» with the key a pupil plays with (under
# openbox) or its own close box (without one); then no other question comes, and the program
# runs on.
answer_no() {
    local question
    until_true 15 question_up || fail "$1: no question came"
    question=$(visible_window "Вопрос") || fail "$1: the question went"
    import -window root "$shot"
    if [[ -n "${WM_PID:-}" ]]; then
        xdotool windowactivate --sync "$question" key Return
    else
        "$close_request" "$question"
    fi
    until_true 10 eval '! question_up' || fail "$1: «Нет» left the question up"
    sleep 1.5
    question_up && fail "$1: a second question came"
    kill -0 "$APP_PID" 2>/dev/null || fail "$1: the game ended"
    window_shown "Тимпаро" || fail "$1: the window went"
    return 0
}

# full_row WHAT ORDER: drags the level's letters into the answer row, in the word's order or
# with the first two swapped; sets $dropped to the time of the last drop.
full_row() {
    local drags lines i
    until_true 10 board check || fail "$1: $out"
    board solve || fail "$1: $out"
    mapfile -t lines < <(grep -E '^[0-9]+ [0-9]+ [0-9]+ [0-9]+$' <<<"$out")
    ((${#lines[@]} >= 4)) || fail "$1: no drags: $out"
    if [[ $2 == swapped ]]; then
        read -r a b c d <<<"${lines[0]}"
        read -r e f g h <<<"${lines[1]}"
        lines[0]="$a $b $g $h"
        lines[1]="$e $f $c $d"
    fi
    for i in "${lines[@]}"; do
        read -r fx fy tx ty <<<"$i"
        xdotool mousemove "$fx" "$fy" mousedown 1
        for step in 1 2 3 4 5 6; do
            xdotool mousemove $((fx + (tx - fx) * step / 6)) $((fy + (ty - fy) * step / 6))
            sleep 0.03
        done
        xdotool mouseup 1
        sleep 0.2
    done
    until_true 5 feedback_up || fail "$1: no feedback came"
}

# during_feedback WHAT ORDER COUNT: COUNT requests 0.3 s apart while the feedback is up; none is
# asked before the next board is on screen, then exactly one is.
during_feedback() {
    full_row "$1" "$2"
    for _ in $(seq "$3"); do
        request "$win"
        sleep 0.3
    done
    # The question seen first and the panel after it: the feedback may end between the two.
    while feedback_up; do
        question_up && feedback_up && fail "$1: asked during the feedback"
        sleep 0.3
    done
    answer_no "$1"
    until_true 10 board check || fail "$1: $out"
    echo "$1: $3 requests during the feedback, one question after it; the game goes on"
    passed=$((passed + 1))
}

# over_about WHAT COUNT: COUNT requests while the about window is open; none is asked while it
# is up, exactly one once it is closed.
over_about() {
    local about
    xdotool mousemove --window "$win" 988 14 click 1
    until_true 10 about_up || fail "$1: the about window did not open"
    about=$(visible_window "О программе") || fail "$1: the about window went"
    for _ in $(seq "$2"); do
        request "$win"
        sleep 0.3
    done
    sleep 0.5
    question_up && fail "$1: asked over the about window"
    request "$about"
    until_true 10 eval '! about_up' || fail "$1: the about window stayed"
    answer_no "$1"
    echo "$1: $2 requests over the about window, one question once it was closed"
    passed=$((passed + 1))
}

# after_text_drag WHAT: in the about window's sayings box a word is double-clicked, pressed on
# and pulled away with the right button pressed and let go on the way, as a pupil drags whatever
# can be dragged; a close request is made meanwhile. Escape then closes the about window, and the
# request is asked once it is gone.
after_text_drag() {
    local about
    xdotool mousemove --window "$win" 988 14 click 1
    until_true 10 about_up || fail "$1: the about window did not open"
    about=$(visible_window "О программе") || fail "$1: the about window went"
    xdotool windowactivate --sync "$about"
    # The saying's first word, in the box at (50, 164) of the about window.
    xdotool mousemove --window "$about" 70 174 click --repeat 2 --delay 60 1
    sleep 0.6
    xdotool mousedown 1
    sleep 0.2
    for _ in 1 2 3 4; do
        xdotool mousemove_relative 0 -10
        sleep 0.05
    done
    sleep 0.3
    xdotool mousedown 3
    sleep 0.15
    xdotool mouseup 3
    for _ in 1 2 3 4; do
        xdotool mousemove_relative 0 -20
        sleep 0.05
    done
    sleep 0.3
    xdotool mouseup 1
    request "$win"
    sleep 0.5
    question_up && fail "$1: asked over the about window"
    # The right button opened the box's menu, as in any text box: the first Escape closes it.
    xdotool windowactivate --sync "$about" key Escape
    sleep 0.5
    xdotool key Escape
    until_true 10 eval '! about_up' || fail "$1: the about window no longer answered Escape"
    answer_no "$1"
    echo "$1: after a drag in the sayings box Escape closes the about window, and a request made meanwhile is asked"
    passed=$((passed + 1))
}

# over_question WHAT COUNT: a request, then COUNT more while its question is up: one question.
over_question() {
    request "$win"
    until_true 10 question_up || fail "$1: closing did not ask"
    for _ in $(seq "$2"); do
        request "$win"
        sleep 0.3
    done
    answer_no "$1"
    echo "$1: $2 more requests over the question, no second question"
    passed=$((passed + 1))
}

start() {
    start_x_session
    QT_QPA_PLATFORM=xcb "$binary" >/dev/null 2>&1 &
    APP_PID=$!
    win=$(visible_window "Тимпаро") || fail "$1: no window with the caption Тимпаро"
    if [[ -n "${WM_PID:-}" ]]; then
        until_true 5 test -n "$(frame_extents "$win")" || fail "$1: the window was not framed"
        xdotool windowactivate --sync "$win"
    fi
}

# 1. Under openbox.
shot="$shots/close-openbox.png"
start openbox
over_about "openbox" 2
after_text_drag "openbox"
over_question "openbox" 2
during_feedback "openbox, praise" right 2
during_feedback "openbox, try-again" swapped 3
stop_x_session

# 2. Without a window manager: the one the session started is ended before the program starts.
shot="$shots/close-bare.png"
start_x_session
end_process "$WM_PID"
WM_PID=
QT_QPA_PLATFORM=xcb "$binary" >/dev/null 2>&1 &
APP_PID=$!
win=$(visible_window "Тимпаро") || fail "bare: no window with the caption Тимпаро"
# No window has the keyboard here until it is clicked: the program takes it as it shows.
xdotool key F1
until_true 10 about_up || fail "no window manager: F1 did nothing before a click"
request "$(visible_window "О программе")"
until_true 10 eval '! about_up' || fail "no window manager: the about window stayed"
echo "no window manager: F1 opens the about window before any click"
passed=$((passed + 1))
over_about "no window manager" 3
over_question "no window manager" 3
during_feedback "no window manager, praise" right 3
stop_x_session
echo "$passed passed, 0 failed"
