#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Guards what a teacher's machine gets: the install rules put the program, its menu entry, its
# store metadata, every icon size, the manual page and the copyright file where the system
# looks for them, under any prefix; the Debian package carries the same files with its
# changelogs, computed dependencies and the font; lintian and both desktop validators pass with
# no warning; the copyright file is DEP-5 and agrees with the licence headers of the source;
# the manual page renders in both languages; the source passes the REUSE check; the entry names
# what is installed; and the unpacked program starts on a private X server with its caption,
# icon and window class.
# Does not install into this system (dpkg -x only) and does not play a level (e2e does).
# Usage: package_test.sh BUILD_DIR CMAKE CPACK SOURCE_DIR
set -uo pipefail
export LC_ALL=C.UTF-8
build=$1
cmake=$2
cpack=$3
source=$4
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../e2e/xsession.sh"

app_id=org.timparo.Timparo
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

# check WHAT COMMAND...: runs one check and counts it.
check() {
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
        passed=$((passed + 1))
    else
        echo "FAIL: $what"
        failed=$((failed + 1))
    fi
}

# The files an install must give, relative to its prefix, and nothing more: a stray file
# (a test program, a build leftover) would ship on every classroom machine.
installed_files() {
    echo "bin/timparo"
    echo "share/applications/$app_id.desktop"
    echo "share/metainfo/$app_id.metainfo.xml"
    for size in 16 32 48 64 128 256; do
        echo "share/icons/hicolor/${size}x$size/apps/$app_id.png"
    done
    echo "share/icons/hicolor/scalable/apps/$app_id.svg"
    echo "share/man/man6/timparo.6.gz"
    echo "share/man/ru/man6/timparo.6.gz"
    echo "share/doc/timparo/copyright"
    echo "share/doc/timparo/changelog.gz"
    echo "share/doc/timparo/uchitelyu.html"
}

# The package carries, besides, what only a Debian system reads.
packaged_files() {
    installed_files
    echo "share/doc/timparo/changelog.Debian.gz"
    echo "share/lintian/overrides/timparo"
}

# files_are ROOT PREFIX LIST: the tree holds exactly the files LIST names, all under the prefix.
files_are() {
    local got
    got=$(cd "$1" && find . -type f -o -type l | sed 's|^\./||' | sort)
    diff <("$3" | sed "s|^|$2/|" | sort) <(echo "$got")
}

# png_header FILE: "WIDTHxHEIGHT alpha" or "WIDTHxHEIGHT opaque", read from the PNG's own header
# (IHDR): the image tools of different Debians name the same picture's channels differently.
png_header() {
    local bytes
    read -ra bytes <<<"$(od -An -tu1 -N26 "$1" | tr "\n" " ")"
    [[ ${#bytes[@]} -eq 26 && "${bytes[*]:0:8}" == "137 80 78 71 13 10 26 10" &&
        "${bytes[*]:12:4}" == "73 72 68 82" ]] || { echo "not a PNG"; return; }
    local width=$(((bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19]))
    local height=$(((bytes[20] << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23]))
    # Colour types 4 and 6 carry an alpha channel.
    case ${bytes[25]} in
        4 | 6) echo "${width}x$height alpha" ;;
        *) echo "${width}x$height opaque" ;;
    esac
}

# icons_fit ROOT PREFIX: each PNG in the theme is as large as its folder says, with alpha.
icons_fit() {
    local size got ok=0
    for size in 16 32 48 64 128 256; do
        got=$(png_header "$1/$2/share/icons/hicolor/${size}x$size/apps/$app_id.png")
        [[ "$got" == "${size}x$size alpha" ]] || { echo "  the ${size}x$size icon is $got"; ok=1; }
    done
    return $ok
}

# runs_as_program ROOT PREFIX: the installed binary is an executable program.
runs_as_program() {
    [[ -x "$1/$2/bin/timparo" ]] && file -b "$1/$2/bin/timparo" | grep -q '^ELF .* executable'
}

echo "== cmake --install into a staged prefix"
staged=$work/staged
if DESTDIR=$staged "$cmake" --install "$build" --prefix /opt/timparo >"$work/install.log" 2>&1; then
    check "the files land under the chosen prefix and nowhere else" \
        files_are "$staged" opt/timparo installed_files
    check "every icon size is its size, with transparency" icons_fit "$staged" opt/timparo
    check "the program is installed as an executable" runs_as_program "$staged" opt/timparo
else
    cat "$work/install.log"
    check "cmake --install succeeds" false
fi

echo "== cpack -G DEB, unpacked with dpkg -x"
if "$cpack" -G DEB -B "$work/pkg" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1; then
    debs=("$work"/pkg/timparo_*.deb)
else
    cat "$work/cpack.log"
    debs=()
fi
if [[ ${#debs[@]} -ne 1 || ! -f "${debs[0]}" ]]; then
    check "cpack makes one .deb" false
    echo "$passed passed, $failed failed"
    exit 1
fi
deb=${debs[0]}
root=$work/root
dpkg -x "$deb" "$root"

check "the package holds exactly the program, its entry, metadata, icons, manual and papers" \
    files_are "$root" usr packaged_files
check "every packaged icon size is its size, with transparency" icons_fit "$root" usr
check "the packaged program is an executable" runs_as_program "$root" usr

field() { dpkg-deb -f "$deb" "$1"; }
depends_on() { tr ',' '\n' <<<"$(field Depends)" | grep -q "^ *$1\( \|$\)"; }
check "the package is named timparo" test "$(field Package)" = timparo
check "the package sits in the education section" test "$(field Section)" = education
# libc6 is never linked by name, so it is there only when dpkg-shlibdeps computed the list.
check "the dependencies are computed from the binary (libc6, libqt6widgets6)" \
    eval 'depends_on libc6 && depends_on libqt6widgets6'
# dpkg-shlibdeps names the library packages of the Debian it runs on: Debian 13 renamed QtCore's
# with the move to 64-bit time (libqt6core6t64), so a package is for the Debian it is built on.
qtcore=$(dpkg-query -S "$(readlink -f "$(ldd "$root/usr/bin/timparo" |
    awk '/libQt6Core\.so/ {print $3}')")" | cut -d: -f1)
check "the dependencies name this Debian's QtCore package, $qtcore" depends_on "$qtcore"
check "the package depends on the font the titles are set in" depends_on fonts-liberation2
# Speech is an extra: a machine without sound installs the game alone.
recommends() { tr ',' '\n' <<<"$(field Recommends)" | grep -q "^ *$1\( \|$\)"; }
check "the package recommends the speech plugin, service and Russian synthesizer" \
    eval 'recommends qt6-speech-speechd-plugin && recommends speech-dispatcher && recommends speech-dispatcher-espeak-ng'
check "the package depends on none of them, only on the small speech library" \
    eval 'depends_on libqt6texttospeech6 && ! depends_on qt6-speech-speechd-plugin && ! depends_on speech-dispatcher && ! depends_on speech-dispatcher-espeak-ng'
# RHVoice is in Debian's non-free: suggested, never asked for.
suggests() { tr ',' '\n' <<<"$(field Suggests)" | grep -q "^ *$1\( \|$\)"; }
check "the package suggests RHVoice's speech module and Russian voices, and only suggests them" \
    eval 'suggests speech-dispatcher-rhvoice && suggests rhvoice-russian &&
        ! depends_on speech-dispatcher-rhvoice && ! recommends speech-dispatcher-rhvoice &&
        ! depends_on rhvoice-russian && ! recommends rhvoice-russian'
check "the package has an English description" eval '[[ $(field Description) == *Russian* ]]'

desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
key() { sed -n "s/^$1=//p" "$desktop" | head -n1; }

# The entry is meant to stand under both Education and Games; that one hint says so, and any
# other line is a fault.
desktop_valid() {
    local notes
    notes=$(desktop-file-validate "$desktop" 2>&1 |
        grep -v 'hint: value "Education;Game;KidsGame;" for key "Categories" .* contains more than one main category')
    [[ -z "$notes" ]] || { echo "$notes"; return 1; }
}
check "desktop-file-validate finds nothing wrong with the entry" desktop_valid
marks_action() {
    [[ $(sed -n '/^\[Desktop Action colour-marks\]/,/^\[/s/^Exec=//p' "$desktop") == "timparo --colour-marks" ]]
}
check "the entry's second action starts the game with the colour marks" marks_action

# validate-tree also checks that the metadata's launchable names an installed entry. Pedantic
# notes are style (the id's capitals); errors, warnings and infos all fail.
metainfo_valid() {
    local out status=0
    out=$(appstreamcli validate-tree --no-net "$root" 2>&1) || status=$?
    if [[ $status -ne 0 ]] || grep -q '^ *[EWI]: ' <<<"$out"; then
        echo "$out"
        return 1
    fi
}
check "appstreamcli validates the installed metadata with no warning" metainfo_valid

check "the entry's name is Тимпаро" test "$(key Name)" = "Тимпаро"
check "the entry starts the installed program" eval '[[ -x $root/usr/bin/$(key Exec) ]]'
check "the entry's icon is in the theme in every size" \
    eval '[[ $(key Icon) == $app_id && $(ls "$root"/usr/share/icons/hicolor/*/apps/$(key Icon).* | wc -l) -eq 7 ]]'
check "the entry stands under Education and Games for children" \
    test "$(key Categories)" = "Education;Game;KidsGame;"
release=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n1 | cut -d'"' -f2)
check "the metadata's newest release is the package's version" \
    test "$release" = "$(field Version | sed 's/-[^-]*$//')"

echo "== the package as a distribution sees it"
# Lintian's errors and warnings fail; its notes are shown for whoever reads the log. A tag
# that does not apply is overridden, with the reason, in dist/timparo.lintian-overrides.
lintian_clean() {
    local out
    out=$(lintian --allow-root --info --tag-display-limit 0 "$deb" 2>&1)
    [[ -n "$out" ]] && echo "$out" | sed 's/^/  /'
    ! grep -q '^[EW]: ' <<<"$out"
}
check "lintian finds no error and no warning in the package" lintian_clean

doc=$root/usr/share/doc/timparo
check "the copyright file is DEP-5 and gives every licence in LICENSES/ in full or by pointer" \
    /usr/bin/python3 "$here/copyright_check.py" licences "$doc/copyright" "$source"
check "the copyright file gives every source file the licence and holder its header gives" \
    /usr/bin/python3 "$here/copyright_check.py" files "$doc/copyright" "$source"
check "the Debian changelog's newest entry is the package's version" \
    eval '[[ $(zcat "$doc/changelog.Debian.gz" | head -n1) == "timparo ($(field Version)) "* ]]'
check "the upstream changelog's newest entry is the release in the metadata" \
    eval '[[ $(zcat "$doc/changelog.gz" | head -n1) == "Timparo $release "* ]]'

# renders_cleanly FILE WORD: man renders the page with no warning, and its whatis line (the
# one apropos and the desktop's help find) is timparo's.
renders_cleanly() {
    local warnings whatis
    warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$1" 2>&1 >/dev/null)
    [[ -z "$warnings" ]] || { echo "$warnings" | sed 's/^/  /'; return 1; }
    whatis=$(lexgrog "$1")
    [[ $whatis == *'"timparo - '* ]] || { echo "  whatis: $whatis"; return 1; }
    MANWIDTH=80 man -E UTF-8 -l "$1" 2>/dev/null | grep -q "$2"
}
man6=$root/usr/share/man
check "the English manual page renders with no warning" \
    renders_cleanly "$man6/man6/timparo.6.gz" "HOW TO PLAY"
check "the Russian manual page renders with no warning" \
    renders_cleanly "$man6/ru/man6/timparo.6.gz" "КАК ИГРАТЬ"

# reuse works from the source root and asks git which files are the project's.
reuse_lint() {
    local out
    out=$(cd "$source" && reuse lint 2>&1) || { echo "$out" | sed 's/^/  /'; return 1; }
}
check "every source file carries its licence and copyright (reuse lint)" reuse_lint

echo "== the unpacked program on a private X server"
start_x_session
trap 'stop_x_session; rm -rf "$work"' EXIT
QT_QPA_PLATFORM=xcb "$root/usr/bin/timparo" >"$work/app.log" 2>&1 &
APP_PID=$!
if win=$(visible_window "Тимпаро") && [[ -n "$win" ]]; then
    check "its window comes up with the caption Тимпаро" true
    # A desktop pairs a window with its menu entry by the window's class.
    wm_class=$(xprop -id "$win" WM_CLASS | sed 's/.*, "\(.*\)"$/\1/')
    check "its window class is the entry's StartupWMClass" test "$wm_class" = "$(key StartupWMClass)"
    icons=$(xprop -id "$win" -notype _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
    check "its window carries the program's icon" eval '[[ $icons == *"16 x 16"*"32 x 32"*"48 x 48"* ]]'
    check "it is still running" kill -0 "$APP_PID"
else
    cat "$work/app.log"
    check "its window comes up with the caption Тимпаро" false
fi

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
