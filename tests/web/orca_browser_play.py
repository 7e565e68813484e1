# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Opens the page in a real browser as a new user does, by typing its address into the address
bar, and plays a level with keys alone, knowing only what Orca says (orca_play.py's file of
utterances): the first task as the board comes, the letter the first arrow reaches, the task's
letters at F4, Tab to each of them, each placement, the praise with the word within a second of
the last letter, the next task, and its first letter alone; the about window, its saying whole
as it opens, with the letter under the cursor said again as it closes; in Firefox the address
bar and back, the arrows still reaching the game; and Orca put into its browse mode by hand,
where the page says once how to pass the keys on, and back into its focus mode, where the arrows
reach the game again.
It prints how long the level took by ear.

Usage: orca_browser_play.py --engine chromium|firefox --site FOLDER --said FILE --profile DIR
                            [--shots DIR]
"""

import argparse
import json
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import orca_play
from atspi_play import PRAISE, SAID_OF_A_LETTER
from bidi import PREFERENCES
from driver import end_process
from webserver import Server

# Chromium as a new user meets it, but for what reaches out to the network or asks about
# itself; it runs as root here only without its sandbox. Its accessibility is on from the start,
# as a screen reader's user has it.
CHROMIUM = ["chromium", "--no-sandbox", "--no-first-run", "--no-default-browser-check",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--disable-quic", "--password-store=basic", "--force-renderer-accessibility",
            "--window-position=0,0", "--window-size=1280,1000"]


def start_browser(engine, profile):
    os.makedirs(profile, exist_ok=True)
    if engine == "chromium":
        command = CHROMIUM + [f"--user-data-dir={profile}", "about:blank"]
        window_class = "chromium"
    else:
        with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as prefs:
            for name, value in PREFERENCES.items():
                prefs.write(f'user_pref("{name}", {json.dumps(value)});\n')
        command = ["firefox-esr", "--no-remote", "--profile", profile, "--width", "1280",
                   "--height", "1000", "about:blank"]
        window_class = "firefox"
    browser = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    end = time.time() + 60
    while time.time() < end:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", window_class],
                               capture_output=True, text=True)
        if found.stdout.split():
            return browser, found.stdout.split()[-1]
        time.sleep(0.3)
    orca_play.fail(f"{engine} showed no window")


def type_address(window, url):
    """The address typed into the address bar, as a pupil or a teacher opens the page."""
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True)
    time.sleep(2)
    orca_play.key("ctrl+l")
    time.sleep(0.5)
    subprocess.run(["xdotool", "type", "--delay", "30", url], check=True)
    orca_play.key("Return")


def play():
    found, _ = orca_play.hear(r"^1\. Собери слово из букв (\S+) цвета\.?$", "the first task", 60,
                              True)
    colour = SAID_OF_A_LETTER[found.group(1)]
    print("task heard: %s letters" % colour)
    # The first arrow reaches the game, not the screen reader's reading of the page.
    orca_play.key("Right")
    orca_play.hear_letter("the top-left letter, after the first arrow")
    started = time.time()
    # F4 and Tab reach the page too.
    word = orca_play.word_of([letter for letter, _row in orca_play.task_letters(colour)])
    print("the word is " + word)
    shown = orca_play.place(colour, word)
    found = orca_play.hear_feedback(r"^(\S+!) (\S+)\.$", "the praise", shown)
    if found.group(1) not in PRAISE or found.group(2) != word.capitalize():
        orca_play.fail("the praise was %r, for %s" % (found.group(0), word))
    found, _ = orca_play.hear(r"^2\. Собери слово из букв \S+ цвета\.$", "the next task",
                              whole=True)
    print("next task heard: " + found.group(0))
    print("a level by ear: %.0f s" % (time.time() - started))
    orca_play.first_letter_alone("the first letter of the next level")


# The about window's sayings, as the program holds them.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "about",
                       "sayings.cpp"), encoding="utf-8") as f:
    SAYINGS = set(re.findall(r'QStringLiteral\("(.*)"\)', f.read()))


def about_and_back():
    """F1 opens the about window over the board, said as the desktop's Orca says it: its name,
    its title and credits and its saying whole, in one utterance; Escape brings the pupil back
    to the letter under the cursor, which is said again."""
    start = orca_play.heard_upto
    orca_play.key("F1")
    found, _ = orca_play.hear(r"^О программе\. Тренажёр «Тимпаро», версия 1\.0\. (.+)$",
                              "the about window", 10, True)
    if not orca_play.whole_saying(found.group(1), SAYINGS):
        orca_play.fail("the about window was said without a whole saying: %r" % found.group(0))
    time.sleep(1)
    print("about window heard: %r" % [t for _w, t in orca_play.utterances()[start:]])
    orca_play.heard_upto = len(orca_play.utterances())
    orca_play.key("Escape")
    orca_play.hear_letter("the letter under the cursor, back from the about window")


# The page's hint where the screen reader still holds the keys.
HINT = r"^Стрелки не доходят до игры\. Нажми клавишу Orca вместе с A\..*NVDA"


def hints():
    return [t for _w, t in orca_play.utterances() if re.search(HINT, t)]


def hear_arrow(what):
    """What the game says at an arrow: the letter the cursor comes to, or the grid's edge."""
    orca_play.hear(r"(?:^| )(?:%s|Край\.?)$" % orca_play.LETTER_SAID, what)


def address_bar_and_back():
    """The address bar and back to the page with F6: the arrows still reach the game, and nothing
    hints. Firefox's own way; Chromium's F6 goes through its tabs and bars first. There Orca 43,
    which takes the page for an application as a whole, had kept its browse mode for the arrows
    as it came back, where the game's key field lay inside the page's body."""
    orca_play.key("ctrl+l")
    orca_play.hear(r"адрес|[Aa]ddress", "the address bar", 10)
    time.sleep(0.5)
    orca_play.key("F6")
    time.sleep(1.5)
    orca_play.heard_upto = len(orca_play.utterances())
    orca_play.key("Right")
    hear_arrow("the game's answer to an arrow, back from the address bar")
    if hints():
        orca_play.fail("the page hinted %r" % hints())


def browse_mode_and_back():
    """Orca put into its browse mode by hand (Orca+A): its first arrow moves its caret through
    the page, and the page says once how to pass the keys on; Orca+A again, and the arrows
    reach the game."""
    orca_play.key("Insert+a")
    orca_play.hear(r"^Режим чтения", "Orca's browse mode", 5, whole=True)
    orca_play.key("Right")
    found, _ = orca_play.hear(HINT, "how to pass the keys on", 10, whole=True)
    print("hint heard: " + found.string)
    orca_play.key("Down")
    time.sleep(2)
    if len(hints()) != 1:
        orca_play.fail("the hint was said %d times" % len(hints()))
    orca_play.key("Insert+a")
    orca_play.hear(r"^Режим фокуса|^Принудительный режим фокус", "Orca's focus mode", 5,
                   whole=True)
    orca_play.key("Right")
    hear_arrow("the game's answer to an arrow, in focus mode again")
    print("the arrows reach the game again after Orca+A")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--engine", choices=("chromium", "firefox"), required=True)
    parser.add_argument("--site", required=True)
    parser.add_argument("--said", required=True)
    parser.add_argument("--profile", required=True)
    parser.add_argument("--shots", default=".")
    args = parser.parse_args()
    orca_play.said_file = args.said
    server = Server(args.site)
    browser = None
    try:
        browser, window = start_browser(args.engine, args.profile)
        type_address(window, server.origin + "/")
        play()
        about_and_back()
        if args.engine == "firefox":
            address_bar_and_back()
        browse_mode_and_back()
    finally:
        subprocess.run(["import", "-window", "root",
                        os.path.join(args.shots, f"web-orca-{args.engine}.png")])
        if browser:
            end_process(browser)
        server.close()


if __name__ == "__main__":
    main()
