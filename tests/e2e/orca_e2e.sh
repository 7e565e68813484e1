#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Guards what a pupil who cannot see the board hears from a real screen reader: Orca on a
# private X server, session bus and Russian desktop locale, its speech written to a file by a
# speech-dispatcher module of the test's own. orca_play.py plays with keys alone and reads only
# that file: the task, every letter the cursor reaches with its colour and place, each row of the
# grid on F2, where-am-I, every placement with what the row holds, a wrong word with the new
# board, the right word with the praise and the next task, the exit question, F11, and the about
# window's new saying after paging. The praise and the try-again must come within two seconds of
# the word's last letter, which the module's time stamps show. Run with Orca 43 on Debian 12 and
# Orca 48 in the Debian 13 root.
# Usage: orca_e2e.sh TIMPARO_BINARY SCREENSHOT_DIR
set -euo pipefail
binary=$1
shots=${2:-.}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh"
SECONDS=0

work=$(mktemp -d)
said=$work/said.txt
ORCA_PID=
SD_PID=
LISTENER_PID=
# end_orca: Orca asked to end, which writes out the rest of its debug file, and killed if it has
# not ended within five seconds.
end_orca() {
    [[ -n "$ORCA_PID" ]] || return 0
    kill -TERM "$ORCA_PID" 2>/dev/null || true
    until_true 5 process_ended "$ORCA_PID" || kill -KILL "$ORCA_PID" 2>/dev/null || true
    ORCA_PID=
}
cleanup() {
    [[ -n "$LISTENER_PID" ]] && kill "$LISTENER_PID" 2>/dev/null || true
    end_orca
    [[ -n "$SD_PID" ]] && kill "$SD_PID" 2>/dev/null || true
    stop_session_bus
    stop_x_session
    wait 2>/dev/null || true
    rm -rf "$work"
}

# Orca speaks in the desktop's language: a Russian locale of the test's own.
mkdir -p "$work/locale"
localedef -i ru_RU -f UTF-8 "$work/locale/ru_RU.UTF-8" >/dev/null 2>&1 ||
    [[ -f "$work/locale/ru_RU.UTF-8/LC_CTYPE" ]] || fail "no Russian locale could be built"
export LOCPATH=$work/locale LANG=ru_RU.UTF-8 LANGUAGE=ru

# One line per utterance, "time|language|rate|pitch|text", said at once.
mkdir -p "$work/speechd/modules"
cat >"$work/speechd/speechd.conf" <<EOF
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "tofile" "sd_generic" "tofile.conf"
DefaultModule "tofile"
DefaultLanguage "ru"
EOF
cat >"$work/speechd/modules/tofile.conf" <<EOF
GenericExecuteSynth "printf '%s|%s|%s|%s|%s\\\\n' \$(date +%s.%N) '\$LANGUAGE' '\$RATE' '\$PITCH' '\$DATA' >> $said"
AddVoice "ru" "MALE1" "ru"
AddVoice "en" "MALE1" "en"
GenericLanguage "ru" "ru" "utf-8"
GenericLanguage "en" "en" "utf-8"
# Each utterance whole on its line: the module would otherwise split it at every full stop, the
# one after a task's number too.
GenericDelimiters "¶"
GenericMaxChunkLength 10000
EOF

start_x_session
trap cleanup EXIT
start_session_bus
start_speech_service "$work/speechd" "$work"
export SPEECHD_ADDRESS=unix_socket:$SPEECH_SOCKET

# Orca's settings, caches and runtime files are the test's own.
mkdir -p "$work/home" "$work/run"
chmod 700 "$work/run"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
    XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/run GSETTINGS_BACKEND=memory
# `orca --replace` ends every other Orca its user runs that it can see: a pupil's or developer's
# own screen reader, another test's. Run in a process namespace of its own, it sees none, and
# other tests' Orcas, in theirs, do not see it. Without the right to make one, Orca runs as it is.
alone=()
for way in "unshare --pid --fork --mount-proc" \
    "unshare --user --map-root-user --pid --fork --mount-proc"; do
    if $way true 2>/dev/null; then
        read -ra alone <<<"$way"
        break
    fi
done
"${alone[@]}" orca --replace --debug-file="$work/orca-debug.txt" >"$work/orca.out" 2>&1 &
ORCA_PID=$!
# Orca itself, where unshare started it: the one child of the unshare process.
if ((${#alone[@]})); then
    until_true 5 eval 'child=$(ps -o pid= --ppid "$ORCA_PID")' || true
    [[ -n "${child// /}" ]] && ORCA_PID=${child// /}
fi
has_said() { [[ -s "$said" ]]; }
until_true 30 has_said || fail "Orca said nothing: $(cat "$work/orca.out")"
echo "Orca $ORCA_PID speaks after $SECONDS s: $(cut -d'|' -f5- "$said" | head -n3 | tr '\n' ' ')"

# A listener of the test's own writes down what the program announces and focuses, so that what
# Orca does not say is told apart: never told, dropped, or said late.
announced=$work/announced.txt
/usr/bin/python3 "$here/announcements.py" "$announced" 2>"$work/listener.err" &
LISTENER_PID=$!

# Orca turns the accessibility on for the programs it reads.
QT_QPA_PLATFORM=xcb "$binary" 2>"$work/app.err" &
APP_PID=$!
win=$(visible_window "Тимпаро") || fail "no window with the caption Тимпаро"
xdotool windowactivate --sync "$win"

status=0
/usr/bin/python3 "$here/orca_play.py" --said "$said" --sayings "$here/../../about/sayings.cpp" \
    --shots "$shots" --announced "$announced" || status=$?
import -window root "$shots/e2e-orca.png"
cp "$said" "$shots/e2e-orca-said.txt"
if [[ $status -ne 0 ]]; then
    end_orca
    cp "$work/orca-debug.txt" "$shots/e2e-orca-debug.txt"
    cp "$announced" "$shots/e2e-orca-announced.txt"
    fail "the game as Orca said it, in $shots/e2e-orca-said.txt"
fi
kill -0 "$APP_PID" || fail "the program ended"
echo "Orca's part took $SECONDS s"
