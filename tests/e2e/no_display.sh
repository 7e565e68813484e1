#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Guards the start without a desktop: one line that says what to do, and status 1, instead of
# Qt's abort and its advice to reinstall. Usage: no_display.sh TIMPARO_BINARY
set -uo pipefail
binary=$1

fail() { echo "FAIL: $*"; exit 1; }
passed=0
for display in "" ":97"; do
    err=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$binary" 2>&1 >/dev/null)
    status=$?
    [[ $status -eq 1 ]] || fail "DISPLAY='$display': status $status, not 1"
    [[ $(wc -l <<<"$err") -eq 1 ]] || fail "DISPLAY='$display': more than one line: $err"
    grep -q "graphical desktop" <<<"$err" || fail "DISPLAY='$display': no explanation: $err"
    grep -q "xvfb-run" <<<"$err" || fail "DISPLAY='$display': no word of Xvfb: $err"
    echo "DISPLAY='$display': $err"
    passed=$((passed + 1))
done
echo "$passed passed, 0 failed"
