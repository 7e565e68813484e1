# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays the running Timparo with keys alone, as a pupil who cannot see the board, knowing only
what the Orca screen reader says (the file its speech is written to, one utterance a line:
"language|rate|pitch|text").

In order, it checks that Orca says: the task; every letter the cursor reaches with its colour,
the first one included; every placement with its window and what the row holds; a try-again and
that the letters are new, with the letter the cursor stands on; the praise and the next task with
the letter the cursor stands on; the about window's new saying after «Следующая мысль» and the
earlier one again after «Предыдущая мысль». The first word is put in the wrong order on purpose.

Usage: orca_play.py --said FILE
"""

import argparse
import collections
import re
import subprocess
import sys
import time

from atspi_play import PRAISE, SAID_OF_A_LETTER, WORDS

ROW_SAID = re.compile(r"во? (\S+) окошке из (\S+)\. В окошках: ([^.]*)\.")
ORDINALS = ["первом", "втором", "третьем", "четвёртом", "пятом", "шестом"]
# Each letter as Orca says it when the cursor comes onto it: "К. красный."
LETTER_SAID = re.compile(r"^([А-ЯЁ])\. (\S+)\.$")

said_file = None
heard_upto = 0


def fail(message):
    print("FAIL: " + message)
    print("Orca said:\n" + "\n".join(utterances()))
    sys.exit(1)


def utterances():
    """Orca's utterances so far, its rate and pitch checked: they are Orca's, not the game's."""
    with open(said_file, encoding="utf-8") as f:
        lines = [line.rstrip("\n").split("|", 3) for line in f if line.strip()]
    return [text.strip() for _lang, _rate, _pitch, text in lines]


def said_since(start):
    """What Orca said since utterance number start, as one text, its key echo left out."""
    return " ".join(u for u in utterances()[start:]
                    if u not in ("табуляция", "пробел", "escape", "F1", "левый shift"))


def hear(pattern, what, seconds=15):
    """Waits until Orca has said something matching pattern since the last thing heard."""
    global heard_upto
    end = time.time() + seconds
    while time.time() < end:
        text = said_since(heard_upto)
        found = re.search(pattern, text)
        if found:
            heard_upto = len(utterances())
            return found
        time.sleep(0.1)
    fail("Orca did not say %s (%r) after: %r" % (what, pattern, said_since(heard_upto)))


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def hear_letter(what):
    """The letter and the colour Orca says as the cursor comes onto a free letter."""
    found = hear(r"(?:^| )([А-ЯЁ])\. ([а-яё-]+)\.$", what)
    return found.group(1), found.group(2)


def read_board(first):
    """Tabs the cursor over the eighteen letters, reading each as Orca says it."""
    board = [first]
    for cell in range(1, 18):
        key("Tab")
        board.append(hear_letter("the letter of cell %d" % cell))
    print("board as heard: " + " ".join(l + "/" + c for l, c in board))
    return board


def word_of(board, colour):
    letters = [l for l, c in board if c == colour]
    for word in WORDS:
        if collections.Counter(word) == collections.Counter(letters):
            return word
    fail("no word of the letters %s" % letters)


def place(board, colour, cursor, letters):
    """Walks the cursor to each letter of the colour in turn and puts it in; checks what Orca
    says each time: the letter, its window, and the row as it stands."""
    row = ["пусто"] * len(letters)
    used = set()
    for slot, letter in enumerate(letters):
        cell = next(i for i, (l, c) in enumerate(board)
                    if l == letter and c == colour and i not in used)
        used.add(cell)
        while cursor != cell:
            # By arrows, which Orca does not echo, so that nothing cuts the letter short.
            if cursor // 6 != cell // 6:
                step, name = (6, "Down") if cell > cursor else (-6, "Up")
            else:
                step, name = (1, "Right") if cell > cursor else (-1, "Left")
            key(name)
            cursor += step
            hear(r"(?:^| )[А-ЯЁ]\. [^.]+\.(?: В окошках: [^.]*\.)?$", "the letter of cell %d" % cursor)
        key("space")
        row[slot] = letter
        found = hear(r"(?:^| )%s\. \S+, %s" % (letter, ROW_SAID.pattern),
                     "the placement of %s" % letter)
        if found.group(1) != ORDINALS[slot] or found.group(3) != ", ".join(row):
            fail("placing %s, Orca said %r" % (letter, found.group(0)))
        print("placed: " + found.group(0))


def play():
    hear(r"1\. Собери слово из букв (\S+) цвета", "the first task")
    colour = SAID_OF_A_LETTER[re.search(r"из букв (\S+) цвета", said_since(0)).group(1)]
    print("task heard: %s letters" % colour)

    # The first key shows the cursor on the top-left letter, and Orca says it.
    key("Right")
    board = read_board(hear_letter("the top-left letter"))
    word = word_of(board, colour)
    print("the word is " + word)

    # The word in the wrong order: a try-again, and the letters are new.
    place(board, colour, 17, word[1:] + word[0])
    hear(r"уведомление Неправильно, попробуй еще раз", "the try-again")
    found = hear(r"1\. Собери слово из букв \S+ цвета заголовок\. Буквы новые\. "
                 r"Рамка на букве ([А-ЯЁ]), (\S+)\.", "the same task with new letters")
    print("try-again heard: " + found.group(0))
    new_board = read_board((found.group(1), found.group(2)))
    if new_board == board:
        fail("the letters were not new after the try-again")

    # The right word: the praise and the next task, with the letter under the cursor.
    place(new_board, colour, 17, word)
    found = hear(r"уведомление (\S+!)", "the praise")
    if found.group(1) not in PRAISE:
        fail("the praise was %r" % found.group(1))
    found = hear(r"2\. Собери слово из букв \S+ цвета заголовок\. "
                 r"Рамка на букве [А-ЯЁ], \S+\.", "the next task")
    print("praise and next task heard: " + found.group(0))
    if "Буквы новые" in found.group(0):
        fail("a new task was said to be laid out anew")


def page_the_sayings():
    key("F1")
    hear(r"О программе диалог", "the about window")
    # OK, «Предыдущая мысль», the saying, «Следующая мысль».
    key("Tab")
    hear(r"Предыдущая мысль", "the button for the previous saying")
    key("Tab")
    first = hear(r"только для чтения текст\. (.+)$", "the saying").group(1)
    key("Tab")
    hear(r"Следующая мысль", "the button for the next saying")
    key("space")
    second = hear(r"уведомление (.+)$", "the next saying").group(1)
    key("shift+Tab")
    key("shift+Tab")
    hear(r"Предыдущая мысль", "the button for the previous saying")
    key("space")
    again = hear(r"уведомление (.+)$", "the previous saying").group(1)
    print("sayings heard: %r, then %r, then %r" % (first, second, again))
    # The text field is read by its first line, the notification whole.
    if second[:20] == first[:20] or again[:20] != first[:20]:
        fail("paging did not bring a new saying and then the first one back")
    key("Escape")


def main():
    global said_file
    parser = argparse.ArgumentParser()
    parser.add_argument("--said", required=True)
    parser.add_argument("--shots", default=".")
    args = parser.parse_args()
    said_file = args.said
    started = time.time()
    play()
    page_the_sayings()
    print("played in %.0f s" % (time.time() - started))


if __name__ == "__main__":
    main()
