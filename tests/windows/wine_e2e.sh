#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Timparo.exe under Wine on a private X server, with the real pointer:
#   wine_e2e.sh play TIMPARO_EXE BOARD_READER SHOT_DIR
#     the window comes up with its caption, the board reads whole (lines where they belong, one
#     letter of an exact colour in each cell), a tile dragged from cell (1, 2) lands in slot 0,
#     and a close request asks «Выйти из игры?» before «Да» ends the program with status 0.
#   wine_e2e.sh installer INSTALLER BOARD_READER SHOT_DIR
#     the installer run silently (/S) puts «Тимпаро» in the Start menu of every user, and
#     «Тимпаро с метками цветов», which starts the same program with --colour-marks; the
#     program the first starts plays as above, and the uninstaller takes program, shortcuts
#     and registry entries away; then the same for the current user alone (/CurrentUser).
# WINEPREFIX names a prefix set up beforehand (wineboot --init).
set -euo pipefail
mode=$1 target=$2 board=$3 shots=$4
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../e2e/xsession.sh"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
mkdir -p "$shots"
runtime="$shots/wine-e2e-runtime"
mkdir -p "$runtime" && chmod 700 "$runtime"
shot="$shots/wine-e2e.png"

slot0_filled() { holds_letter "slot 0"; }

# play EXE: starts the program, reads the board, drags a letter into the row, closes it.
play() {
    local start=$SECONDS
    "$wine" "$1" &
    APP_PID=$!
    # The first start in a new prefix takes longer than later ones, and a busy machine longer
    # again: up to three minutes.
    win=$(visible_window "Тимпаро" 180) ||
        fail "no window with the caption Тимпаро after $((SECONDS - start)) s"
    echo "window $win is up with the caption Тимпаро after $((SECONDS - start)) s"
    until_true 20 board check || fail "the board does not read whole: $out"
    board look
    grep -q '^slot 0 empty' <<<"$out" || fail "slot 0 is not empty before the drag: $out"
    echo "the board reads whole: $(grep -c '^cell .* #' <<<"$out") cells with a letter"
    drag_cell_1_2_to_slot_0
    until_true 10 slot0_filled || fail "no letter came into slot 0: $out"
    grep -q '^cell 1 2 empty' <<<"$out" || fail "cell (1, 2) still shows a letter: $out"
    echo "the tile from cell (1, 2) lies in $(grep '^slot 0' <<<"$out" | cut -d' ' -f1-3)"
    cp "$shot" "$shots/wine-e2e-after-drag.png"

    # The question opens on «Нет»: Tab goes to «Да».
    ask_to_close "$win" Tab Return
    ended_with_status_0 20
    echo "Да ended the program with status 0"
}

# reg_has KEY: the key is in Wine's registry.
reg_has() { "$wine" reg query "$1" >/dev/null 2>&1; }

# install_and_play SCOPE START_MENU UNINSTALL_KEY [INSTALLER_ARGUMENTS...]
install_and_play() {
    local scope=$1 menu=$2 key=$3
    shift 3
    "$wine" "$target" /S "$@" || fail "$scope: the installer failed"
    local link="$menu/Тимпаро.lnk"
    [[ -f "$link" ]] || fail "$scope: no «Тимпаро» in the Start menu ($link)"
    local exe
    exe=$(python3 "$here/lnk_target.py" "$link")
    echo "$scope: the Start menu's «Тимпаро» starts $exe"
    local unix_exe
    unix_exe=$("$wine" winepath -u "$exe" 2>/dev/null)
    [[ -f "$unix_exe" ]] || fail "$scope: the shortcut's target is missing"
    reg_has "$key" || fail "$scope: no entry under $key"
    # The second entry starts the same program with the colour marks on.
    local marked="$menu/Тимпаро с метками цветов.lnk"
    [[ -f "$marked" ]] || fail "$scope: no «Тимпаро с метками цветов» in the Start menu"
    [[ $(python3 "$here/lnk_target.py" "$marked") == "$exe" ]] ||
        fail "$scope: «Тимпаро с метками цветов» starts another program"
    [[ $(python3 "$here/lnk_target.py" --arguments "$marked") == "--colour-marks" ]] ||
        fail "$scope: «Тимпаро с метками цветов» does not ask for the marks"
    echo "$scope: the Start menu's «Тимпаро с метками цветов» starts it with --colour-marks"
    play "$exe"
    local dir=${unix_exe%/*}
    # The teachers' guide lies beside the program, where the teacher finds it.
    grep -q '<title>Учителю — Тимпаро</title>' "$dir/uchitelyu.html" ||
        fail "$scope: no teachers' guide beside the program ($(ls "$dir"))"
    echo "$scope: the teachers' guide lies beside the program"
    "$wine" "$dir/Uninstall.exe" /S
    # The uninstaller works from a copy of itself, after the original has returned.
    until_true 60 eval '[[ ! -e "$dir" ]]' || fail "$scope: the uninstaller left $(ls "$dir")"
    [[ ! -e "$link" ]] || fail "$scope: the uninstaller left the shortcut"
    [[ ! -e "$marked" ]] || fail "$scope: the uninstaller left the colour marks' shortcut"
    ! reg_has "$key" || fail "$scope: the uninstaller left $key"
    echo "$scope: the uninstaller took the program, its shortcut and its entry away"
}

start_x_session
case $mode in
play)
    play "$target"
    ;;
installer)
    drive_c=$WINEPREFIX/drive_c
    install_and_play "every user" "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" \
        'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Timparo'
    user_menu=$("$wine" winepath -u 'C:\users\'"$(id -un)"'\AppData\Roaming\Microsoft\Windows\Start Menu\Programs' 2>/dev/null ||
        echo "$drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs")
    install_and_play "the current user" "$user_menu" \
        'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Timparo' /CurrentUser
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac
echo "passed"
