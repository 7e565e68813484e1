#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Guards the real program on the screens classrooms have, under a window manager: on each the
# window opens whole at the zoom the screen's rules give, maximised and full screen (F11) it
# fills the height, or the width where the screen is narrower than the board (5:4), and back to
# normal it is as it opened; in every mode the client area lies inside the screen, the task line
# and "?" show whole and apart, the board's lines stand where the zoomed numbers put them and
# every letter is one exact colour of the letters' table with hard edges. A screen given as
# SIZE@SCALE runs the program with that desktop scale (QT_SCALE_FACTOR), also below 1. The about window and the exit
# question open whole. One X server per screen size, reused for the three modes. Does not play
# (zoomed_play_e2e.sh does).

set -euo pipefail
binary=$1
board=$2
shots=${3:-.}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh"

passed=0

# The zoom of a normal window at start-up: the desktop scale (1 unless it is below 1) where the
# laid-out client area and its frame fit the screen at it, else the largest that fits.
startup_zoom() { # SCREEN_W SCREEN_H FRAME_W FRAME_H
    awk -v W="$1" -v H="$2" -v fw="$3" -v fh="$4" -v s="$scale" 'BEGIN {
        if (s > 1) s = 1
        a = (W - fw) / 999; b = (H - fh) / 742; z = a < b ? a : b
        if (z > s) z = s
        printf "%.17g\n", z }'
}
# The zoom of a window that fills W x H: the height, unless the width is narrower than the board.
filled_zoom() { awk -v w="$1" -v h="$2" 'BEGIN { a = h / 742; b = w / 999; printf "%.17g\n", a < b ? a : b }'; }
zoomed() { awk -v n="$1" -v z="$2" 'BEGIN { printf "%d\n", int(n * z + 0.5) }'; }

# board_ok ZOOM: the client area is inside the screen and the board is drawn right at the zoom.
board_ok() {
    read -r cx cy cw ch < <(client_geometry "$win")
    ((cx >= 0 && cy >= 0 && cx + cw <= sw && cy + ch <= sh)) || {
        why="client area $cx,$cy ${cw}x$ch is not inside the ${sw}x$sh screen"
        return 1
    }
    import -window root "$shot"
    why=$(QT_QPA_PLATFORM=offscreen "$board" check "$shot" "$cx" "$cy" "$cw" "$ch" "$1" 2>&1) || return 1
}

# client_is W H: the client area has this size.
client_is() { read -r _ _ cw ch < <(client_geometry "$win"); [[ "$cw $ch" == "$1 $2" ]]; }

# whole_window NAME: the visible window of that title lies whole on the screen, frame and all.
whole_window() {
    local id x y w h l r t b
    id=$(visible_window "$1") || fail "$1 did not open"
    until_true 5 test -n "$(frame_extents "$id")" || fail "$1 was not framed"
    read -r x y w h < <(client_geometry "$id")
    read -r l r t b < <(frame_extents "$id")
    ((x - l >= 0 && y - t >= 0 && x + w + r <= sw && y + h + b <= sh)) ||
        fail "$1 at $x,$y ${w}x$h (frame $l $r $t $b) is not whole on the ${sw}x$sh screen"
    echo "$id"
}

# Usage: screens_e2e.sh TIMPARO_BINARY E2E_BOARD SHOT_DIR [SCREENS]
for screen in ${4:-1024x768 1280x800 1280x1024 1366x768 1920x1080 2560x1440 3840x2160 1024x600 \
    1024x768@0.75 1366x768@0.75}; do
    scale=1
    [[ $screen == *@* ]] && scale=${screen#*@} && screen=${screen%@*}
    sw=${screen%x*} sh=${screen#*x}
    shot="$shots/screens-$screen-$scale.png"
    start_x_session "$screen"
    screen="$screen at scale $scale"
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$binary" >/dev/null 2>&1 &
    APP_PID=$!
    win=$(visible_window "Тимпаро") || fail "$screen: no window"
    until_true 5 test -n "$(frame_extents "$win")" || fail "$screen: the window was not framed"
    read -r fl fr ft fb < <(frame_extents "$win")

    # Normal: the start-up rule, the whole window with its frame on the screen.
    zoom=$(startup_zoom "$sw" "$sh" $((fl + fr)) $((ft + fb)))
    normal_w=$(zoomed 999 "$zoom") normal_h=$(zoomed 742 "$zoom")
    until_true 10 client_is "$normal_w" "$normal_h" ||
        fail "$screen: the client area is $(client_geometry "$win"), not ${normal_w}x$normal_h at zoom $zoom"
    until_true 10 board_ok "$zoom" || fail "$screen normal: $why"
    read -r cx cy cw ch < <(client_geometry "$win")
    ((cx - fl >= 0 && cy - ft >= 0 && cx + cw + fr <= sw && cy + ch + fb <= sh)) ||
        fail "$screen: the frame around $cx,$cy ${cw}x$ch is not whole on the screen"
    echo "$screen normal: zoom $zoom, client area $cx,$cy ${cw}x$ch, frame whole"
    passed=$((passed + 1))

    # The about window from "?", closed with Enter; the exit question, answered Escape ("Нет").
    xdotool mousemove $((cx + $(zoomed 985 "$zoom"))) $((cy + $(zoomed 14 "$zoom"))) click 1
    about=$(whole_window "О программе")
    xdotool windowactivate --sync "$about" key Return
    until_true 5 window_gone "О программе" ||
        fail "$screen: the about window did not close"
    wmctrl -i -c "$win"
    question=$(whole_window "Вопрос")
    xdotool windowactivate --sync "$question" key Escape
    until_true 5 window_gone "Вопрос" ||
        fail "$screen: the question did not close"
    kill -0 "$APP_PID" || fail "$screen: Нет closed the program"
    echo "$screen: the about window and the exit question open whole"
    passed=$((passed + 1))

    # Maximised by the window manager: the zoom fills the height.
    wmctrl -i -r "$win" -b add,maximized_vert,maximized_horz
    until_true 10 bash -c "read -r _ _ w _ < <(. '$here/xsession.sh'; client_geometry $win); [[ \$w == $sw ]]" ||
        fail "$screen: maximising left $(client_geometry "$win")"
    sleep 0.3
    read -r cx cy cw ch < <(client_geometry "$win")
    zoom=$(filled_zoom "$cw" "$ch")
    until_true 10 board_ok "$zoom" || fail "$screen maximised: $why"
    echo "$screen maximised: zoom $zoom, client area $cx,$cy ${cw}x$ch"
    passed=$((passed + 1))
    wmctrl -i -r "$win" -b remove,maximized_vert,maximized_horz
    until_true 10 client_is "$normal_w" "$normal_h" ||
        fail "$screen: back from maximised, the client area is $(client_geometry "$win")"

    # Full screen with F11, and back.
    xdotool windowactivate --sync "$win" key F11
    until_true 10 client_is "$sw" "$sh" || fail "$screen: F11 left $(client_geometry "$win")"
    zoom=$(filled_zoom "$sw" "$sh")
    until_true 10 board_ok "$zoom" || fail "$screen full screen: $why"
    read -r cx cy cw ch < <(client_geometry "$win")
    [[ "$cx $cy" == "0 0" ]] || fail "$screen: full screen at $cx,$cy"
    echo "$screen full screen: zoom $zoom"
    passed=$((passed + 1))
    xdotool key F11
    until_true 10 client_is "$normal_w" "$normal_h" ||
        fail "$screen: F11 again left $(client_geometry "$win")"
    zoom=$(startup_zoom "$sw" "$sh" $((fl + fr)) $((ft + fb)))
    until_true 10 board_ok "$zoom" || fail "$screen back to normal: $why"
    echo "$screen back to normal: zoom $zoom"
    passed=$((passed + 1))

    stop_x_session
done
echo "$passed passed, 0 failed"
