# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that listen to a real screen reader (after xsession.sh): Orca with a
# Russian desktop locale, settings and runtime files of the test's own, its speech written to a
# file by a speech-dispatcher module of the test's own, one utterance a line,
# "time|language|rate|pitch|text", said at once.

ORCA_PID=
SD_PID=

# start_orca WORK: Orca and its speech service started with their files under the folder WORK
# (it must exist); Orca's speech goes to $ORCA_SAID, its debug log to WORK/orca-debug.txt. Start
# the session bus and the X session first.
start_orca() {
    local work=$1 way alone=() child
    ORCA_SAID=$work/said.txt
    # Orca speaks in the desktop's language: a Russian locale of the test's own.
    mkdir -p "$work/locale"
    localedef -i ru_RU -f UTF-8 "$work/locale/ru_RU.UTF-8" >/dev/null 2>&1 ||
        [[ -f "$work/locale/ru_RU.UTF-8/LC_CTYPE" ]] || fail "no Russian locale could be built"
    export LOCPATH=$work/locale LANG=ru_RU.UTF-8 LANGUAGE=ru

    mkdir -p "$work/speechd/modules"
    # A voice that takes time, where the test asks for one (ORCA_VOICE_PACE, seconds a
    # character; a Russian voice takes about 0.1): each utterance lasts until it would have been
    # said, so that what Orca does while it is still speaking (its reading of a page as it
    # loads) takes as long as it does for a pupil. By default each is said at once.
    local pace=
    if [[ -n "${ORCA_VOICE_PACE:-}" ]]; then
        cat >"$work/speechd/pace" <<PACE
#!/bin/sh
exec sleep "\$(printf '%s' "\$1" | wc -m | awk '{ print \$1 * $ORCA_VOICE_PACE }')"
PACE
        chmod +x "$work/speechd/pace"
        pace="; $work/speechd/pace '\$DATA'"
    fi
    cat >"$work/speechd/speechd.conf" <<CONF
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "tofile" "sd_generic" "tofile.conf"
DefaultModule "tofile"
DefaultLanguage "ru"
CONF
    cat >"$work/speechd/modules/tofile.conf" <<CONF
GenericExecuteSynth "printf '%s|%s|%s|%s|%s\\\\n' \$(date +%s.%N) '\$LANGUAGE' '\$RATE' '\$PITCH' '\$DATA' >> $ORCA_SAID$pace"
AddVoice "ru" "MALE1" "ru"
AddVoice "en" "MALE1" "en"
GenericLanguage "ru" "ru" "utf-8"
GenericLanguage "en" "en" "utf-8"
# Each utterance whole on its line: the module would otherwise split it at every full stop, the
# one after a task's number too.
GenericDelimiters "¶"
GenericMaxChunkLength 10000
CONF
    start_speech_service "$work/speechd" "$work"
    export SPEECHD_ADDRESS=unix_socket:$SPEECH_SOCKET

    # Orca's settings, caches and runtime files are the test's own.
    mkdir -p "$work/home" "$work/run"
    chmod 700 "$work/run"
    export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
        XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/run GSETTINGS_BACKEND=memory
    # `orca --replace` ends every other Orca its user runs that it can see: a pupil's or
    # developer's own screen reader, another test's. Run in a process namespace of its own, it
    # sees none, and other tests' Orcas, in theirs, do not see it. Without the right to make one,
    # Orca runs as it is.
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
    until_true 30 test -s "$ORCA_SAID" || fail "Orca said nothing: $(cat "$work/orca.out")"
}

# end_orca: Orca asked to end, which writes out the rest of its debug file, and killed if it has
# not ended within five seconds; then its speech service.
end_orca() {
    if [[ -n "$ORCA_PID" ]]; then
        kill -TERM "$ORCA_PID" 2>/dev/null || true
        until_true 5 process_ended "$ORCA_PID" || kill -KILL "$ORCA_PID" 2>/dev/null || true
        ORCA_PID=
    fi
    [[ -n "$SD_PID" ]] && kill "$SD_PID" 2>/dev/null || true
    SD_PID=
}
