# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays levels of the running Timparo by ear, as a pupil who knows only what a screen reader
would say, and prints the estimated seconds of real speech each level takes (speechtime.py).

What a screen reader would say is what the program tells assistive technology, as
tests/e2e/announcements.py writes it down: each sentence announced, and each object that takes
the focus by its name and description ("К. синий"). The screen reader's own words (a window's or
a list's name, a role, the echo of a key) are not in it; the keys' share stands for the echo.

Two ways to play:
  tab   F4 for the task's letters by rows, then Tab to each letter of the word and Space;
  walk  F2 for each row of the grid, arrows down the rows, then arrows to each letter and Space
        (the only way before F4 and Tab to the task's letters).
A level runs from its task to the task of the next; the word is always right.

Usage: ear_play.py --heard FILE [--way tab|walk] [--levels N]
"""

import argparse
import collections
import re
import subprocess
import sys
import time

import speechtime

WORDS = ["КОЗА", "КОНЬ", "КРЕМ", "ОЧКИ", "СНЕГ", "ТИГР", "ЗЕБРА", "ЛИМОН", "СВЕЧА", "СЛИВА",
         "ПЕТУХ", "КОМПАС", "ПЛАТЬЕ", "СВИТЕР", "СТЕКЛО"]
SAID_OF_A_LETTER = {"синего": "синий", "серого": "серый", "красного": "красный"}
TASK = re.compile(r"^(\d)\. Собери слово из букв (\S+) цвета\.")

heard_file = None
heard_upto = 0
keys_pressed = 0


def fail(message):
    print("FAIL: " + message)
    print("\n".join("%s %s" % (kind, text) for _w, kind, text in heard()))
    sys.exit(1)


def heard():
    """What a screen reader was told so far: (time, kind, text), kind "announcement" or
    "focus"."""
    try:
        with open(heard_file, encoding="utf-8") as f:
            lines = [line.rstrip("\n").split("|", 2) for line in f if line.count("|") >= 2]
    except FileNotFoundError:
        return []
    return [(float(w), kind, text) for w, kind, text in lines
            if kind in ("announcement", "focus")]


def wait_for(pattern, what, seconds=20):
    """The first thing told since the last one heard that matches pattern."""
    global heard_upto
    end = time.time() + seconds
    while time.time() < end:
        told = heard()
        for i in range(heard_upto, len(told)):
            found = re.search(pattern, told[i][2])
            if found:
                heard_upto = i + 1
                return found
        time.sleep(0.03)
    fail("nothing told of %s (%r)" % (what, pattern))


def key(name, then, what):
    """Presses a key and waits for what it makes the program tell."""
    global keys_pressed
    keys_pressed += 1
    subprocess.run(["xdotool", "key", name], check=True)
    return wait_for(then, what)


def letter(found):
    return found.group(1), found.group(2)


LETTER = r"^([А-ЯЁ])\. ([а-яё-]+)"


def word_of(letters):
    for word in WORDS:
        if collections.Counter(word) == collections.Counter(letters):
            return word
    fail("no word of the letters %s" % letters)


def play_by_tab(colour, first):
    found = key("F4", r"^\S+: (.*)\.$", "the task's letters")
    letters = re.findall(r"[А-ЯЁ](?=[,;]|$)", found.group(1))
    word = word_of(letters)
    for i, wanted in enumerate(word):
        for _ in range(len(word) + 1):
            said = letter(key("Tab", LETTER, "the letter Tab reached"))
            if said == (wanted, colour):
                break
        else:
            fail("Tab never reached %s" % wanted)
        last = i + 1 == len(word)
        key("space", r"!|Неправильно" if last else r"^Окошки|окошко", "the placement")


def play_by_walk(colour, first):
    board = []
    cursor = 0
    for row in range(3):
        if row:
            key("Down", LETTER, "the letter below")
            cursor += 6
        found = key("F2", r"^Ряд %d: (.*?)\.?$" % (row + 1), "row %d" % (row + 1))
        board += [tuple(cell.split(" ", 1)) if cell != "пусто" else ("", "")
                  for cell in found.group(1).split(", ")]
    word = word_of([l for l, c in board if c == colour])
    for i, wanted in enumerate(word):
        cell = next(n for n, (l, c) in enumerate(board) if (l, c) == (wanted, colour))
        while cursor != cell:
            if cursor // 6 != cell // 6:
                step, name = (6, "Down") if cell > cursor else (-6, "Up")
            else:
                step, name = (1, "Right") if cell > cursor else (-1, "Left")
            key(name, LETTER, "the letter of cell %d" % (cursor + step))
            cursor += step
        last = i + 1 == len(word)
        key("space", r"!|Неправильно" if last else r"^Окошки|окошко", "the placement")
        board[cell] = ("", "")


def kind_of(kind, text):
    """What a sentence tells, for the share of each in a level."""
    if kind == "focus":
        return "letters as the cursor moves"
    for pattern, what in ((TASK, "the task"), (r"^Ряд \d:", "F2 rows"),
                          (r"^\S+: ряд", "F4 task's letters"),
                          (r"^Окошки|окошко:", "placements"), (r"!|^Неправильно", "feedback"),
                          (r"^Край", "edges")):
        if re.search(pattern, text):
            return what
    return "other"


def main():
    global heard_file, heard_upto, keys_pressed
    parser = argparse.ArgumentParser()
    parser.add_argument("--heard", required=True)
    parser.add_argument("--way", choices=["tab", "walk"], default="tab")
    parser.add_argument("--levels", type=int, default=3)
    args = parser.parse_args()
    heard_file = args.heard
    play = play_by_tab if args.way == "tab" else play_by_walk
    figures, shares = [], collections.Counter()
    task = wait_for(TASK, "the first task", 40)
    # The first key only shows the cursor on the top-left letter.
    first = letter(key("Right", LETTER, "the top-left letter"))
    for level in range(args.levels):
        level_from = heard_upto - 1 if level else heard_upto - 2
        keys_from = keys_pressed
        play(SAID_OF_A_LETTER[task.group(2)], first)
        task = wait_for(TASK, "the next task", 30)
        told = heard()[level_from:heard_upto - 1]
        keys = keys_pressed - keys_from + (1 if level == 0 else 0)
        took = speechtime.level_seconds([t for _w, _k, t in told], keys)
        figures.append(took)
        for _w, kind, text in told:
            shares[kind_of(kind, text)] += speechtime.seconds(text)
        shares["keys"] += speechtime.KEY_SECONDS * keys
        print("level %d by %s: %.1f s of speech, %d keys, %d sentences"
              % (level + 1, args.way, took, keys, len(told)))
        for _w, kind, text in told:
            print("    %5.2f %s" % (speechtime.seconds(text), text))
    total = sum(shares.values())
    print("RESULT ear %s: %.1f s a level (%.1f to %.1f) over %d levels"
          % (args.way, total / len(figures), min(figures), max(figures), len(figures)))
    for what, share in shares.most_common():
        print("    %-28s %5.1f %%" % (what, 100 * share / total))


if __name__ == "__main__":
    main()
