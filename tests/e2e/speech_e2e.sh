#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Guards the task read aloud by the real program through a real speech-dispatcher, started
# here with two synthesizers of its own that write what they are asked to say to a file: one
# named like Debian's eSpeak NG, the service's default, and one named like RHVoice, each with an
# English and a Russian voice, English being the service's default language.
# 1. Nothing is said at start-up; a click on the title says the task in Russian with the
#    RHVoice-like voice; a second click cuts the first sentence off; nothing is printed; closing
#    ends the program at once.
# 2. With the service frozen (it takes connections and never answers), a click on the title
#    changes nothing and closing still ends the program within seconds.
# 3. With no speech service installed, a click on the title changes nothing, nothing is printed,
#    nothing is started on demand, and a tile can still be dragged.
# Usage: speech_e2e.sh TIMPARO_BINARY SCREENSHOT_DIR
set -euo pipefail
binary=$1
shots=${2:-.}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh"

work=$(mktemp -d)
said=$work/said.txt
SD_PID=
cleanup() {
    stop_x_session
    if [[ -n "$SD_PID" ]]; then
        kill -CONT "$SD_PID" 2>/dev/null || true
        kill "$SD_PID" 2>/dev/null || true
    fi
    wait 2>/dev/null || true
    rm -rf "$work"
}

# The service's configuration: a synthesizer writes one line per sentence, "module|language|
# voice|text", and then takes a second, as if speaking it.
mkdir -p "$work/speechd/modules"
cat >"$work/speechd/speechd.conf" <<EOF
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_generic" "espeak-ng.conf"
AddModule "rhvoice" "sd_generic" "rhvoice.conf"
DefaultModule "espeak-ng"
DefaultLanguage "en"
EOF
module_conf() { # NAME ENGLISH_VOICE RUSSIAN_VOICE
    cat <<EOF
GenericExecuteSynth "printf '%s|%s|%s|%s\\\\n' '$1' '\$LANGUAGE' '\$VOICE' '\$DATA' >> $said; sleep 1"
AddVoice "en" "MALE1" "$2"
AddVoice "ru" "FEMALE1" "$3"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "ru" "ru" "utf-8"
EOF
}
module_conf espeak-ng English Russian >"$work/speechd/modules/espeak-ng.conf"
module_conf rhvoice slt Anna >"$work/speechd/modules/rhvoice.conf"

start_x_session
trap cleanup EXIT

start_speech_service "$work/speechd" "$work"
socket=$SPEECH_SOCKET
echo "speech-dispatcher $SD_PID listens on its own socket"

# start_game SPEECHD_ADDRESS: the program on a runtime folder of its own, its errors kept apart.
# Where the service is missing, the program would start it on demand with SPEECHD_CMD. The one
# before it has ended (close_game waits for that), and only the new one's window is looked for.
start_game() {
    local run
    [[ -z "${APP_PID:-}" ]] || fail "the program before is still running"
    run=$(mktemp -d -p "$work")
    chmod 700 "$run"
    XDG_RUNTIME_DIR=$run SPEECHD_ADDRESS=$1 SPEECHD_CMD=$work/no-speech-dispatcher \
        QT_QPA_PLATFORM=xcb "$binary" 2>"$work/app.err" &
    APP_PID=$!
    win=$(visible_window "Тимпаро") || fail "no window with the caption Тимпаро"
    read -r ox oy < <(window_origin "$win")
}
click_title() { xdotool mousemove --window "$win" 60 29 click 1; }
lines() { if [[ -f "$said" ]]; then wc -l <"$said"; else echo 0; fi; }
has_lines() { [[ $(lines) -ge $1 ]]; }
printed_nothing() {
    [[ ! -s "$work/app.err" ]] || fail "the program printed: $(cat "$work/app.err")"
}
window_pixels() { import -window "$win" -depth 8 rgb:- | md5sum; }
title_is_inert() {
    local before
    : >"$said"
    before=$(window_pixels)
    click_title
    sleep 0.5
    [[ "$(window_pixels)" == "$before" ]] || fail "the click on the title changed the window"
    [[ $(lines) -eq 0 ]] || fail "something was said: $(cat "$said")"
}
# close_game SECONDS: a close request answered "Да" ends the program with status 0 in time.
close_game() {
    ask_to_close "$win" Tab Return
    SECONDS=0
    ended_with_status_0 20
    [[ $SECONDS -le $1 ]] || fail "the program took $SECONDS s to end"
}

echo "== with speech-dispatcher"
start_game "unix_socket:$socket"
sleep 1.5
[[ $(lines) -eq 0 ]] || fail "something was said at start-up: $(cat "$said")"
echo "nothing is said at start-up"

# The title answers once the voice is chosen, in the background; until then a click does
# nothing.
for _ in $(seq 20); do
    click_title
    until_true 1 has_lines 1 && break
done
until_true 10 has_lines 2 || fail "no whole sentence was said: $(cat "$said" 2>/dev/null)"
sleep 0.5
import -window root "$shots/e2e-speech.png"
echo "said:"
cat "$said"
[[ $(lines) -eq 2 ]] || fail "the task came more than once"
cut -d'|' -f1-3 "$said" | sort -u | grep -q -x 'rhvoice|ru|Anna' ||
    fail "not the Russian voice of the RHVoice-like synthesizer"
[[ $(cut -d'|' -f1-3 "$said" | sort -u | wc -l) -eq 1 ]] || fail "more than one voice spoke"
sentence=$(cut -d'|' -f4- "$said" | tr -d '\n')
[[ "$sentence" =~ ^Первый\ уровень\.\ Собери\ слово\ из\ букв\ (синего|серого|красного)\ цвета\.$ ]] ||
    fail "the sentence is \"$sentence\""
echo "the title said \"$sentence\" in Russian with the RHVoice-like voice"

# A second click while the first sentence is being said starts it anew instead of queueing.
: >"$said"
click_title
until_true 5 has_lines 1 || fail "a click said nothing"
sleep 0.3
click_title
sleep 3
echo "said on two clicks:"
cat "$said"
# The first word of each sentence said.
[[ "$(cut -d'|' -f4 "$said" | awk '{print $1}' | tr '\n' ' ')" == "Первый Первый Собери " ]] ||
    fail "the second click did not cut the first sentence off"
echo "a second click cut the first sentence off and said it anew"
printed_nothing
close_game 1
echo "nothing was printed; closing ended the program at once with status 0"

echo "== with speech-dispatcher frozen"
kill -STOP "$SD_PID"
start_game "unix_socket:$socket"
sleep 2
title_is_inert
close_game 5
printed_nothing
echo "a click on the title changes nothing; closing ended the program in $SECONDS s"
kill -CONT "$SD_PID"
kill "$SD_PID"
wait "$SD_PID" 2>/dev/null || true
SD_PID=

echo "== without a speech service"
start_game "unix_socket:$work/no-such.sock"
# Time for the background connection to fail.
sleep 3
title_is_inert
echo "a click on the title changes nothing"

drag_cell_1_2_to_slot_0
until_true 10 shows_letter "slot 0" || fail "no letter came into slot 0"
import -window root "$shots/e2e-speech-none.png"
echo "a tile is still dragged into the answer row"
kill -0 "$APP_PID" || fail "the program ended"
printed_nothing
[[ -z "$(find "$work" -name 'speech-dispatcher.pid')" ]] || fail "a speech service was started"
close_game 3
echo "nothing was printed or started; closing ended the program"
echo "3 passed, 0 failed"
