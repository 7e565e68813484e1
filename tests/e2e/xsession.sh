# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests: a private X server with a window manager, torn down on exit.
# Sets DISPLAY; provides pixel and window helpers.

# The test scripts leave nothing in the source tree (the licence check reads all of it).
export PYTHONDONTWRITEBYTECODE=1

# start_x_session [WIDTHxHEIGHT]: the screen is 1280x1024 unless given.
start_x_session() {
    local fdfile size=${1:-1280x1024}
    fdfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$fdfile" >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [[ -s "$fdfile" ]] && break
        sleep 0.05
    done
    DISPLAY=":$(head -n1 "$fdfile")"
    export DISPLAY
    # The program would start the desktop's speech service on demand, and a service started
    # so outlives the test; the speech test gives its programs a service of its own.
    export SPEECHD_CMD=/nonexistent/speech-dispatcher
    rm -f "$fdfile"
    # The window manager turns a close request into the window's close event, as a desktop does.
    openbox >/dev/null 2>&1 &
    WM_PID=$!
    trap stop_x_session EXIT
    sleep 0.5
}

stop_x_session() {
    end_process "${APP_PID:-}"
    end_process "${WM_PID:-}"
    end_process "${XVFB_PID:-}"
    APP_PID= WM_PID= XVFB_PID=
}

# end_process PID: asks a process this shell started to end and waits until it has, so that
# nothing of it is left when the next one starts or the caller leaves; one that does not end
# within ten seconds is killed.
end_process() {
    [[ -n "$1" ]] || return 0
    kill "$1" 2>/dev/null || true
    until_true 10 process_ended "$1" || kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# process_ended PID: the process is gone, or has ended and waits only to be reaped.
process_ended() {
    local state
    state=$(ps -o stat= -p "$1") || return 0
    [[ $state == Z* ]]
}

# app_windows NAME [PID]: the ids of the visible windows with that title that belong to the
# program started (PID, by default APP_PID), known by the process id every Qt or Wine window
# carries (_NET_WM_PID): a window of a program that is still closing, or of any other, never
# counts. Status 1 where there is none, 2 where the search failed: a window destroyed while
# xdotool looks at it ends xdotool with an X error.
app_windows() {
    local pid=${2:-${APP_PID:-}} out status=0
    [[ -n "$pid" ]] || { echo "app_windows: no program started (APP_PID)" >&2; return 2; }
    out=$(xdotool search --all --onlyvisible --pid "$pid" --name "^$1\$" 2>&1) || status=$?
    if [[ $status -eq 0 && -n $out && -z ${out//[0-9$'\n']/} ]]; then
        echo "$out"
    elif [[ $status -eq 1 && -z $out ]]; then
        return 1
    else
        return 2
    fi
}

# visible_window NAME [SECONDS [PID]]: the id of the program's visible window with that title,
# waiting for it to appear (20 s unless given); a search that failed is made again.
visible_window() {
    local title=$1 pid=${3:-} ids
    until_true "${2:-20}" eval 'ids=$(app_windows "$title" "$pid")' || return 1
    head -n1 <<<"$ids"
}

# window_gone NAME: the program shows no window with that title (a failed search does not count).
window_gone() {
    local status=0
    app_windows "$1" >/dev/null || status=$?
    [[ $status -eq 1 ]]
}

# window_shown NAME: the program shows a window with that title.
window_shown() { app_windows "$1" >/dev/null; }

# window_origin ID: "X Y" of the window's client area on the screen.
window_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}'
}

# colours_in X Y W H: the distinct colours of a screen rectangle, one hex value a line.
colours_in() {
    import -window root -crop "$3x$4+$1+$2" +repage -depth 8 txt:- |
        awk 'NR>1 {print $3}' | sort -u
}

# client_geometry ID: "X Y W H" of the window's client area on the screen.
client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
        /^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print x, y, w, h}'
}

# frame_extents ID: "LEFT RIGHT TOP BOTTOM" of the frame the window manager gives the window.
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ,
}

# bus_call ADDRESS DEST PATH METHOD [ARG]: the reply's one value.
bus_call() {
    dbus-send --bus="$1" --print-reply=literal --dest="$2" "$3" "$4" ${5:+"$5"} 2>/dev/null |
        awk '{print $NF}'
}

# start_session_bus: a session bus of the test's own; the accessibility bus starts on it when a
# program asks for it.
start_session_bus() {
    eval "$(dbus-launch --sh-syntax)"
    export DBUS_SESSION_BUS_ADDRESS
}

# stop_session_bus: the session bus and what it started on demand, found through the buses while
# they run: the accessibility bus's launcher and daemon, and its registry.
stop_session_bus() {
    local pids=() launcher a11y registry
    [[ -n "${DBUS_SESSION_BUS_PID:-}" ]] || return 0
    launcher=$(bus_call "$DBUS_SESSION_BUS_ADDRESS" org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.Bus || true)
    a11y=$(dbus-send --bus="$DBUS_SESSION_BUS_ADDRESS" --print-reply=literal --dest=org.a11y.Bus \
        /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ' || true)
    if [[ -n "$a11y" ]]; then
        registry=$(bus_call "$a11y" org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.atspi.Registry || true)
        pids+=($registry)
    fi
    if [[ -n "$launcher" ]]; then
        pids+=($(ps -o pid= --ppid "$launcher") "$launcher")
    fi
    pids+=("$DBUS_SESSION_BUS_PID")
    kill "${pids[@]}" 2>/dev/null || true
    DBUS_SESSION_BUS_PID=
}

# start_speech_service CONFDIR WORKDIR: speech-dispatcher with the configuration in CONFDIR, on
# a socket of its own (SPEECH_SOCKET) and never a loudspeaker; its PID in SD_PID.
start_speech_service() {
    SPEECH_SOCKET=$2/speechd.sock
    mkdir -p "$2/speechd-log"
    speech-dispatcher -s -t 0 -C "$1" -c unix_socket -S "$SPEECH_SOCKET" -P "$2/speechd.pid" \
        -L "$2/speechd-log" >"$2/speechd.out" 2>&1 &
    SD_PID=$!
    until_true 20 test -S "$SPEECH_SOCKET" ||
        { cat "$2/speechd.out"; fail "speech-dispatcher did not start"; }
}

fail() {
    echo "FAIL: $*"
    exit 1
}

# until_true SECONDS COMMAND...: polls the command until it holds, for a slow machine's sake.
until_true() {
    local tries=$(($1 * 20))
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}

# board COMMAND [ZOOM]: the board reader (e2e_board: $board, else TIMPARO_BOARD_READER) on a
# fresh screenshot of the screen ($shot, else one of this script's own) for the window $win at
# the zoom, 1 unless given; its output is in $out, its status is the reader's. The client area's
# place and size are left in cx, cy, cw and ch.
board() {
    [[ -n "${shot:-}" ]] || shot=${shots:-${TMPDIR:-/tmp}}/e2e-board-$$.png
    if [[ -z "${runtime:-}" ]]; then
        runtime=$(mktemp -d)
        chmod 700 "$runtime"
    fi
    read -r cx cy cw ch < <(client_geometry "$win")
    import -window root "$shot"
    out=$(XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen "${board:-$TIMPARO_BOARD_READER}" \
        "$1" "$shot" "$cx" "$cy" "$cw" "$ch" "${2:-1}" 2>&1)
}

# holds_letter PLACE [ZOOM]: the board reader sees a letter in a slot ("slot 0") or a cell
# ("cell 1 2") of the board on screen, which nothing covers.
holds_letter() { board look "${2:-1}" && grep -q "^$1 #" <<<"$out"; }

# read_places [ZOOM]: where the board reader puts the board's places on the screen for the
# window's size and the zoom, kept in $places for place_box, place_centre and shows_letter.
read_places() { board boxes "${1:-1}" && places=$out; }
# place_box PLACE: "X Y W H" of a slot's or a cell's inside on the screen, or of the grid's.
place_box() { awk -v p="$1 " 'index($0 " ", p) == 1 { print $(NF - 3), $(NF - 2), $(NF - 1), $NF }' <<<"$places"; }
# place_centre PLACE: "X Y", the middle of the place, where its letter is pressed or dropped.
place_centre() {
    local x y w h
    read -r x y w h < <(place_box "$1") && echo $((x + w / 2)) $((y + h / 2))
}
# shows_letter PLACE: some colour but the board's black and white shows inside the place, even
# where a feedback covers other places.
shows_letter() {
    local x y w h
    read -r x y w h < <(place_box "$1") &&
        grep -q -v -x -e '#FFFFFF' -e '#000000' <<<"$(colours_in "$x" "$y" "$w" "$h")"
}

# drag_from_to X Y TO_X TO_Y: presses at a point of the screen, drags by steps as a hand does and
# lets go at the other.
drag_from_to() {
    xdotool mousemove "$1" "$2" mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove $(($1 + ($3 - $1) * step / 8)) $(($2 + ($4 - $2) * step / 8))
        sleep 0.05
    done
    xdotool mouseup 1
}

# drag_cell_1_2_to_slot_0: drags the letter of cell (1, 2) of the window $win into slot 0, each
# where the board reader sees it.
drag_cell_1_2_to_slot_0() {
    local x y tx ty
    read_places || fail "the board cannot be read: $out"
    read -r x y < <(place_centre "cell 1 2")
    read -r tx ty < <(place_centre "slot 0")
    drag_from_to "$x" "$y" "$tx" "$ty"
}

# ask_to_close WINDOW KEYS...: a close request, as the desktop's close button sends it, and the
# exit question answered with the keys once it is up. It opens on «Нет»: "Return" keeps the
# game, "Tab Return" chooses «Да».
ask_to_close() {
    local win=$1 question
    shift
    wmctrl -i -c "$win"
    question=$(visible_window "Вопрос") || fail "closing did not ask"
    xdotool windowactivate --sync "$question" key "$@"
}

# ended_with_status_0 SECONDS: the program (APP_PID) ends within the time, with status 0.
ended_with_status_0() {
    local status=0
    until_true "$1" eval '! kill -0 "$APP_PID" 2>/dev/null' || fail "the program did not end"
    wait "$APP_PID" || status=$?
    APP_PID=
    [[ $status -eq 0 ]] || fail "the program ended with status $status"
}
