#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's and the store's screenshot from the real program: a level in play with
# three letters already in the answer row, the window's client area only. Runs on a private
# X server, so it needs no display (the test packages: xvfb, openbox, xdotool, x11-utils,
# imagemagick; and fonts-liberation2).
# Usage: dist/make-screenshot.sh [TIMPARO_BINARY [OUTPUT_PNG]]
set -euo pipefail
export LC_ALL=C.UTF-8
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
binary=${1:-$here/../build/app/timparo}
out=${2:-$here/screenshot.png}
. "$here/../tests/e2e/xsession.sh"

fail() { echo "make-screenshot.sh: $*" >&2; exit 1; }
[[ -x "$binary" ]] || fail "no program at $binary; build it first (./play or cmake --build build)"

start_x_session

# letter_colour PNG X Y W H: the colour of the letter in that part of a picture of the window,
# empty if it shows only white and black.
letter_colour() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- |
        awk 'NR>1 {print $3}' | sort -u | grep -v -x -e '#FFFFFF' -e '#000000' || true
}

# Level 1 always has a four-letter word, and only the word's letters wear the task's colour.
# So a colour worn by exactly four tiles, if no other colour is, is the task's; when two
# colours tie, a new start draws a new level.
for attempt in $(seq 10); do
    QT_QPA_PLATFORM=xcb "$binary" >/dev/null 2>&1 &
    APP_PID=$!
    win=$(visible_window "Тимпаро") || fail "the window did not come up"
    # The window may be mapped before every tile has painted: look again until each of the
    # eighteen cells shows one letter in one colour.
    for _ in $(seq 20); do
        sleep 0.25
        import -window "$win" "PNG24:$out"
        unset cells_of
        declare -A cells_of=()
        board_shown=yes
        for row in 0 1 2; do
            for col in 0 1 2 3 4 5; do
                colour=$(letter_colour "$out" $((10 + 163 * col + 5)) $((170 + 100 * row + 5)) 153 90)
                if [[ -z "$colour" || "$colour" == *$'\n'* ]]; then
                    board_shown=no
                else
                    cells_of[$colour]+="$row,$col "
                fi
            done
        done
        [[ $board_shown == yes ]] && break
    done
    [[ $board_shown == yes ]] || fail "the board did not show eighteen letters"
    task_cells=()
    for colour in "${!cells_of[@]}"; do
        read -r -a cells <<<"${cells_of[$colour]}"
        if [[ ${#cells[@]} -eq 4 ]]; then
            [[ ${#task_cells[@]} -eq 0 ]] || { task_cells=(); break; }
            task_cells=("${cells[@]}")
            task_colour=$colour
        fi
    done
    [[ ${#task_cells[@]} -eq 4 ]] && break
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=
done
[[ ${#task_cells[@]} -eq 4 ]] || fail "no level with one clear task colour in ten starts"

# drag FROM_X FROM_Y TO_X TO_Y: press, move in steps as a hand does, let go (window coordinates).
drag() {
    xdotool mousemove --window "$win" "$1" "$2" mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove --window "$win" $(($1 + ($3 - $1) * step / 8)) $(($2 + ($4 - $2) * step / 8))
        sleep 0.03
    done
    xdotool mouseup 1
    sleep 0.3
}

# The tiles are read back to find the word's order: each glyph is set again in the tile's face
# and size (Liberation Sans Bold, 40 points at 96 dots an inch, no smoothing), compared pixel
# by pixel, and the letters are looked up among the program's four-letter words.
face=/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
capitals='[АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ]'
mapfile -t words < <(grep -o "QStringLiteral(\"$capitals\{4\}\")" "$here/../game/tables.cpp" |
    grep -o "$capitals\{4\}")
[[ ${#words[@]} -gt 0 ]] || fail "no four-letter words found in game/tables.cpp"
glyphs=$(mktemp -d)
trap 'rm -rf "$glyphs"; stop_x_session' EXIT

# black_on_white IN OUT: the letter black on white, cut to its bounding box.
black_on_white() {
    convert "$1" -fill black +opaque white -trim +repage "$2"
}

# read_letter ROW COL: the letter of that cell, from the letters of the program's words.
read_letter() {
    local row=$1 col=$2 best="" best_diff="" letter diff
    convert "$out" -crop "153x90+$((10 + 163 * col + 5))+$((170 + 100 * row + 5))" +repage \
        "$glyphs/cell.png"
    black_on_white "$glyphs/cell.png" "$glyphs/cell.png"
    for letter in $(printf '%s' "${words[@]}" | grep -o . | sort -u); do
        if [[ ! -f "$glyphs/$letter.png" ]]; then
            convert -font "$face" -density 96 -pointsize 40 +antialias "label:$letter" \
                -threshold 50% "$glyphs/ref.png"
            black_on_white "$glyphs/ref.png" "$glyphs/$letter.png"
        fi
        [[ $(identify -format '%wx%h' "$glyphs/$letter.png") == $(identify -format '%wx%h' "$glyphs/cell.png") ]] ||
            continue
        diff=$(compare -metric AE "$glyphs/cell.png" "$glyphs/$letter.png" null: 2>&1 || true)
        if [[ -z "$best_diff" || ${diff%%.*} -lt ${best_diff%%.*} ]]; then
            best=$letter best_diff=$diff
        fi
    done
    echo "$best"
}

declare -A cell_of=()
seen=""
for cell in "${task_cells[@]}"; do
    IFS=, read -r row col <<<"$cell"
    letter=$(read_letter "$row" "$col")
    [[ -n "$letter" ]] || fail "the letter in cell ($row, $col) matches none of the words' letters"
    cell_of[$letter]+="$cell "
    seen+=$letter
done
sorted() { grep -o . <<<"$1" | sort | tr -d '\n'; }
word=""
for candidate in "${words[@]}"; do
    [[ $(sorted "$candidate") == $(sorted "$seen") ]] && word=$candidate
done
[[ -n "$word" ]] || fail "the tiles read as $seen, which is none of the program's words"

# The first three letters of the word, so the level stays unjudged and no feedback hides the
# board.
for slot in 0 1 2; do
    letter=${word:$slot:1}
    read -r -a cells <<<"${cell_of[$letter]}"
    cell_of[$letter]="${cells[*]:1}"
    IFS=, read -r row col <<<"${cells[0]}"
    drag $((10 + 163 * col + 81)) $((170 + 100 * row + 50)) $((403 + 64 * slot)) 102
done
sleep 0.3
import -window "$win" "PNG24:$out"

# The picture must show what it claims: a letter of the task's colour in each of three slots.
for slot in 0 1 2; do
    [[ "$(letter_colour "$out" $((374 + 64 * slot)) 73 58 58)" == "$task_colour" ]] ||
        fail "slot $slot does not show a letter in $task_colour"
done
size=$(identify -format '%wx%h' "$out")
[[ "$size" == "999x742" ]] || fail "the picture is $size, not the window's 999x742"
echo "$out: $size, ${word:0:3} of $word in the answer row"
