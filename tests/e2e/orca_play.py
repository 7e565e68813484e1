# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays the running Timparo with keys alone, as a pupil who cannot see the board, knowing only
what the Orca screen reader says (the file its speech is written to, one utterance a line:
"time|language|rate|pitch|text").

In order, it checks that Orca says: the task as the window comes; the letter the cursor reaches
with its colour alone; an edge; a whole row of the grid at the press of F2; where-am-I counting
the grid's eighteen letters; the task's letters by rows at the press of F4; Tab going from one of
them to the next; each placement but the last with the row so far; a try-again with the letters
built within a second of the word's last letter, then the same task with new letters; the praise
with the word within a second, then the next task, and at the next key the letter alone, without
the window and the grid again; the exit question's text after Alt+F4, uncut by the key's echo;
no role word a child does not know («тревога», a list and its count) at the first letter, at the
question and back from it and from the about window; F11 in and out; the about window's
saying whole as it opens, and its new saying whole, once, by itself. The first word is put in the
wrong order on purpose. It prints how long a level took by ear.

Usage: orca_play.py --said FILE --sayings about/sayings.cpp [--announced FILE]
"""

import argparse
import collections
import re
import subprocess
import sys
import time

from atspi_play import PRAISE, SAID_OF_A_LETTER, WORDS

# The task's colour as F4 names its letters.
PLURAL = {"синий": "Синие", "серый": "Серые", "красный": "Красные"}

# Orca ends with a full stop what it says without one ("Край."), so the patterns allow it.
# A letter as Orca says it when the cursor comes onto it: "К. красный.", "К. красный, в окошке."
LETTER_SAID = r"([А-ЯЁ])\. ([а-яё-]+)(, в окошке)?\.?"
# The feedback comes at once, cutting short what is still said: no later than this after the
# key that completed the word.
FEEDBACK_WITHIN = 1.0
KEY_ECHO = ("табуляция", "пробел", "escape", "return", "F1", "F2", "F11", "левый shift",
            "левый alt", "F4")

said_file = None
announced_file = None
heard_upto = 0


def announced():
    """What the program told assistive technology, as its own listener wrote it down: each
    sentence announced, each focus and each activation of its windows, with its time."""
    if not announced_file:
        return []
    try:
        with open(announced_file, encoding="utf-8") as f:
            lines = [line.rstrip("\n").split("|", 2) for line in f if line.count("|") >= 2]
    except FileNotFoundError:
        return []
    return [(float(when), kind, text) for when, kind, text in lines]


def fail(message):
    print("FAIL: " + message)
    print("Orca said:\n" + "\n".join("%.2f %s" % u for u in utterances()))
    if announced_file:
        print("The program announced:\n" +
              "\n".join("%.2f %s %s" % a for a in announced()))
    sys.exit(1)


def missed(pattern, what, whole):
    """Why Orca did not say what was waited for: the program never told it (announced, or
    focused), or told it and Orca dropped it, or said it only after the wait."""
    since = utterances()[heard_upto - 1][0] if heard_upto else 0
    told = [(when, text) for when, kind, text in announced()
            if kind in ("announcement", "focus") and when >= since - 1
            and re.search(pattern, text)]
    if not announced_file:
        reason = ""
    elif not told:
        reason = "; the program never told it"
    else:
        reason = "; the program told it %.1f s before the wait ended: Orca dropped it" % (
            time.time() - told[0][0])
        # Whether it came late after all.
        end = time.time() + 30
        while time.time() < end:
            if any(re.search(pattern, t) for _w, t in utterances()[heard_upto:]):
                reason = "; the program told it, and Orca said it only %.1f s later" % (
                    next(w for w, t in utterances()[heard_upto:] if re.search(pattern, t)) -
                    told[0][0])
                break
            time.sleep(0.2)
    fail("Orca did not say %s (%r) after: %r%s"
         % (what, pattern, [t for _w, t in utterances()[heard_upto:]], reason))


def utterances():
    """Orca's utterances so far, each with the time it was said."""
    with open(said_file, encoding="utf-8") as f:
        lines = [line.rstrip("\n").split("|", 4) for line in f if line.strip()]
    return [(float(when), text.strip()) for when, _lang, _rate, _pitch, text in lines
            if text.strip() not in KEY_ECHO]


def hear(pattern, what, seconds=15, whole=False):
    """Waits until what Orca said since the last thing heard matches pattern, as one utterance
    when whole, else across the utterances Orca makes of one object (its name, its
    description); returns the match and the time of the utterance where it ends."""
    global heard_upto
    end = time.time() + seconds
    while time.time() < end:
        said = utterances()[heard_upto:]
        if whole:
            for i, (when, text) in enumerate(said):
                found = re.search(pattern, text)
                if found:
                    heard_upto += i + 1
                    return found, when
        else:
            text, ends = "", []
            for _when, utterance in said:
                text += (" " if text else "") + utterance
                ends.append(len(text))
            found = re.search(pattern, text)
            if found:
                i = next(i for i, e in enumerate(ends) if e >= found.end())
                heard_upto += i + 1
                return found, said[i][0]
        time.sleep(0.05)
    missed(pattern, what, whole)


def maybe_hear(pattern, seconds):
    """Whether Orca says something matching pattern within seconds."""
    global heard_upto
    end = time.time() + seconds
    while time.time() < end:
        said = utterances()
        for i in range(heard_upto, len(said)):
            if re.search(pattern, said[i][1]):
                heard_upto = i + 1
                return True
        time.sleep(0.05)
    return False


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def hear_letter(what):
    """The letter and its colour as Orca says them when the cursor reaches a cell."""
    found, _ = hear(r"(?:^| )" + LETTER_SAID + "$", what)
    return found.group(1), found.group(2)


def read_row(row):
    """F2: the whole row the cursor is on, in one utterance."""
    key("F2")
    found, _ = hear(r"^Ряд %d: (.*?)\.?$" % (row + 1), "row %d" % (row + 1), whole=True)
    cells = []
    for said in found.group(1).split(", "):
        letter = re.fullmatch(r"([А-ЯЁ]) ([а-яё-]+)", said)
        if not letter and said != "пусто":
            fail("row %d was read as %r" % (row + 1, found.group(0)))
        cells.append((letter.group(1), letter.group(2)) if letter else None)
    if len(cells) != 6:
        fail("row %d has %d cells: %r" % (row + 1, len(cells), found.group(0)))
    return cells


def task_letters(colour):
    """F4: the task's letters still in the grid, by rows, in one utterance: "Синие: ряд 1 — К,
    О; ряд 3 — А." Returns them with their rows, in reading order."""
    key("F4")
    found, _ = hear(r"^(\S+): (.*?)\.?$", "the task's letters", whole=True)
    if found.group(1) != PLURAL[colour]:
        fail("F4 named the letters %r, for %s ones" % (found.group(1), colour))
    letters = []
    for part in found.group(2).split("; "):
        row = re.fullmatch(r"ряд (\d) — ((?:[А-ЯЁ], )*[А-ЯЁ])", part)
        if not row:
            fail("F4 said %r" % found.group(0))
        letters += [(letter, int(row.group(1))) for letter in row.group(2).split(", ")]
    print("task's letters heard: " + found.group(0))
    return letters


def word_of(letters):
    for word in WORDS:
        if collections.Counter(word) == collections.Counter(letters):
            return word
    fail("no word of the letters %s" % letters)


def place(colour, letters):
    """Tab to each letter in turn and puts it in; checks what Orca says each time: each letter
    Tab reaches is one of the task's colour, and a placement but the last says the row so far.
    Returns the time the key that put in the last letter was pressed."""
    row = []
    for slot, letter in enumerate(letters):
        for _ in range(len(letters) + 1):
            key("Tab")
            heard, heard_colour = hear_letter("the letter Tab reached")
            if heard_colour != colour:
                fail("Tab reached %s of colour %s, not %s" % (heard, heard_colour, colour))
            if heard == letter:
                break
        else:
            fail("Tab never reached %s" % letter)
        placed_at = time.time()
        key("space")
        row.append(letter)
        if slot + 1 == len(letters):
            break
        found, _ = hear(r"^Окошки: (.*?)\.?$", "the placement of %s" % letter, whole=True)
        if found.group(1) != ", ".join(row):
            fail("placing %s, Orca said %r" % (letter, found.group(0)))
        print("placed: " + found.group(0))
    return placed_at


def hear_feedback(pattern, what, shown):
    found, when = hear(pattern, what, whole=True)
    if when - shown > FEEDBACK_WITHIN:
        fail("%s came %.1f s after the word was complete" % (what, when - shown))
    print("%s heard %.1f s after the last letter: %s" % (what, when - shown, found.group(0)))
    return found


# Orca's words for the roles of the program's objects that a six-year-old does not know, which
# the roles the program gives keep out of what a pupil hears at the exit question and back on the
# board: an alert («тревога»), a list with its count.
ROLE_WORDS = r"тревога|Список с|элемент списка"


def no_role_words(since, where):
    """Orca said no role word a child does not know since the utterance numbered since."""
    said = [t for _w, t in utterances()[since:heard_upto] if re.search(ROLE_WORDS, t)]
    if said:
        fail("%s Orca said %r" % (where, said))


def first_letter_alone(what):
    """The first key of a new level: the letter alone, not the window and the grid again."""
    start = heard_upto
    key("Tab")
    hear_letter(what)
    repeated = [t for _w, t in utterances()[start:heard_upto]
                if re.search(r"Тимпаро|Буквы|Список|элемент", t)]
    if repeated:
        fail("at the new level Orca said again %r" % repeated)


def play():
    found, _ = hear(r"^1\. Собери слово из букв (\S+) цвета\.$", "the first task", 30, True)
    colour = SAID_OF_A_LETTER[found.group(1)]
    print("task heard: %s letters" % colour)

    # The first key shows the cursor on the top-left letter; at the edge an arrow says so.
    start = heard_upto
    key("Right")
    first = hear_letter("the top-left letter")
    no_role_words(start, "at the first letter,")
    key("Up")
    hear(r"^Край\.?$", "the edge", whole=True)
    started = time.time()
    row = read_row(0)
    if row[0] != first:
        fail("the first row begins with %s, the cursor said %s" % (row[0], first))
    # Orca's where-am-I (the keypad's Enter) counts the grid's letters, not the window's objects.
    key("KP_Enter")
    found, _ = hear(r"(\d+) (?:в|из) (\d+)", "where the letter is")
    if found.group(2) != "18" or found.group(1) != "1":
        fail("where-am-I on the top-left cell said %r" % found.group(0))
    heard = task_letters(colour)
    word = word_of([letter for letter, _row in heard])
    print("the word is " + word)

    # The word in the wrong order: a try-again at once, with the letters built, and the letters
    # are new.
    wrong = word[1:] + word[0]
    shown = place(colour, wrong)
    hear_feedback(r"^Неправильно, попробуй еще раз\. %s\.$" % ", ".join(wrong),
                  "the try-again", shown)
    found, _ = hear(r"^1\. Собери слово из букв \S+ цвета\. Буквы новые\.$",
                    "the same task with new letters", whole=True)
    print("try-again heard: " + found.group(0))
    level_started = time.time()
    first_letter_alone("the first letter after the try-again")
    task_letters(colour)

    # The right word: the praise with the word at once, then the next task.
    shown = place(colour, word)
    level_took = time.time() - level_started
    found = hear_feedback(r"^(\S+!) (\S+)\.$", "the praise", shown)
    if found.group(1) not in PRAISE or found.group(2) != word.capitalize():
        fail("the praise was %r, for %s" % (found.group(0), word))
    found, _ = hear(r"^2\. Собери слово из букв \S+ цвета\.$", "the next task", whole=True)
    print("next task heard: " + found.group(0))
    first_letter_alone("the first letter of the next level")
    print("a level by ear: %.0f s (the first, with the try-again, %.0f s)"
          % (level_took, time.time() - started))


def ask_to_leave():
    """Alt+F4, with Orca's focus on a letter: the question is said whole, with its text, after
    Orca's echo of the key; Escape keeps the game."""
    start = heard_upto
    key("alt+F4")
    hear(r"Выйти из игры\?", "the exit question")
    no_role_words(start, "asking the exit question,")
    # Nothing cuts it short: no echo of the keys that asked it comes after it.
    time.sleep(0.5)
    with open(said_file, encoding="utf-8") as f:
        said = [line.rstrip("\n").split("|", 4)[-1].strip() for line in f if line.strip()]
    asked = max(i for i, text in enumerate(said) if "Выйти из игры?" in text)
    echoed = [text for text in said[asked + 1:] if text in ("F4", "левый alt")]
    if echoed:
        fail("the exit question was cut short by the echo of %r" % echoed)
    key("Escape")
    start = heard_upto
    hear(r"Тимпаро", "the game's window again")
    hear_letter("the letter under the cursor, back from the question")
    no_role_words(start, "back from the question,")


def toggle_full_screen():
    """F11 says what it did, in and out."""
    key("F11")
    hear(r"^Во весь экран\.?$", "full screen", whole=True)
    key("F11")
    hear(r"^Обычное окно\.?$", "the window back to normal", whole=True)


def whole_saying(text, sayings):
    """The saying text holds whole, or None."""
    return next((saying for saying in sayings if saying in text), None)


def page_the_sayings(sayings):
    key("F1")
    # The window as it opens: its name, its texts and the saying, whole.
    found, _ = hear(r"^(.+)$", "the about window", whole=True)
    end = time.time() + 5
    opening = found.group(1)
    while not whole_saying(opening, sayings) and time.time() < end:
        found, _ = hear(r"^(.+)$", "the rest of the about window", whole=True)
        opening = found.group(1)
    first = whole_saying(opening, sayings)
    if not first:
        fail("the about window opened without a whole saying: %r" % opening)
    print("about window heard: " + opening)
    # OK, «Предыдущая мысль», the saying, «Следующая мысль».
    key("Tab")
    hear(r"Предыдущая мысль", "the button for the previous saying")
    key("Tab")
    found, _ = hear(r"^(.+)$", "the saying", whole=True)
    if whole_saying(found.group(1), sayings) != first:
        fail("moving onto the saying, Orca said %r, not %r whole" % (found.group(1), first))
    key("Tab")
    hear(r"Следующая мысль", "the button for the next saying")
    start = len(utterances())
    key("space")
    second, _ = hear(r"^(.+)$", "the next saying", whole=True)
    # What paging said, up to the next key: the saying alone, and once.
    time.sleep(0.3)
    paged_next = [t for _w, t in utterances()[start:]]
    key("shift+Tab")
    key("shift+Tab")
    hear(r"Предыдущая мысль", "the button for the previous saying")
    start = len(utterances())
    key("space")
    again, _ = hear(r"^(.+)$", "the previous saying", whole=True)
    time.sleep(0.3)
    paged_back = [t for _w, t in utterances()[start:]]
    print("sayings heard: %r, then %r" % (second.group(1), again.group(1)))
    for saying, said in ((second.group(1), paged_next), (again.group(1), paged_back)):
        if saying not in sayings and saying[:-1] not in sayings:
            fail("%r is not a whole saying" % saying)
        if said != [saying]:
            fail("paging said %r, not the saying alone" % said)
    if second.group(1) == again.group(1):
        fail("paging did not bring a new saying and then the earlier one back")
    # Back on the board, the pupil hears where they are: the letter under the cursor.
    key("Escape")
    start = heard_upto
    back = hear_letter("the letter under the cursor, back from the about window")
    no_role_words(start, "back from the about window,")
    print("back on the board: %s. %s" % back)


def main():
    global said_file, announced_file
    parser = argparse.ArgumentParser()
    parser.add_argument("--said", required=True)
    parser.add_argument("--sayings", required=True)
    parser.add_argument("--shots", default=".")
    parser.add_argument("--announced", help="what the program announced, as announcements.py "
                        "writes it down")
    args = parser.parse_args()
    said_file = args.said
    announced_file = args.announced
    with open(args.sayings, encoding="utf-8") as f:
        sayings = set(re.findall(r'QStringLiteral\("(.*)"\)', f.read()))
    started = time.time()
    play()
    ask_to_leave()
    toggle_full_screen()
    page_the_sayings(sayings)
    print("played in %.0f s" % (time.time() - started))
    said = utterances()
    print("Orca said (s from its first utterance, keys' echo left out):\n" +
          "\n".join("%6.2f %s" % (when - said[0][0], text) for when, text in said))


if __name__ == "__main__":
    main()
