# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays one level of the running Timparo as a pupil who cannot use a pointer.

It sees the program only through the accessibility bus (AT-SPI): it reads the task from the
task line, finds the letters of the task's colour among the grid's tiles by their names and
descriptions,
makes the word from them, as a pupil who knows the words would, and then puts the letters into
the answer row, either by the tiles' press actions (--by actions, no pointer and no key at all)
or with key presses sent by xdotool (--by keys), reading only where each letter stands. It checks
what a screen reader is told on the way: the slots fill in order, the tiles say they lie in the
row, the feedback is announced with its text, and the next task follows.

Usage: atspi_play.py --by actions|keys [--shots DIR] [--ready FILE]
"""

import argparse
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

# The words of the game, as the pupil knows them.
WORDS = ["КОЗА", "КОНЬ", "КРЕМ", "ОЧКИ", "СНЕГ", "ТИГР", "ЗЕБРА", "ЛИМОН", "СВЕЧА", "СЛИВА",
         "ПЕТУХ", "КОМПАС", "ПЛАТЬЕ", "СВИТЕР", "СТЕКЛО"]
# How a colour named in the task ("из букв синего цвета") is said of one letter.
SAID_OF_A_LETTER = {"синего": "синий", "серого": "серый", "красного": "красный"}
PRAISE = {"Правильно!", "Молодец!", "Верно!"}
EMPTY_SLOT = "пустое окошко"

events = []


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def on_event(event):
    try:
        # An announcement carries its sentence (Qt 6.8); a notification is named by it (Qt 6.4).
        name = str(event.any_data) if event.type == "object:announcement" else event.source.name
        events.append((event.type, event.source.getRoleName(), name, event.detail1))
    except Exception:  # the source may be gone already, as a freed tile is
        pass


def pump(seconds):
    """Lets the bus deliver events for a while."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(what, condition, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        try:
            result = condition()
        except Exception:  # an object went away meanwhile: ask again
            result = None
        if result:
            return result
        pump(0.05)
    fail("timed out waiting for " + what)


def children(obj):
    return [obj.getChildAtIndex(i) for i in range(obj.childCount)]


def states(obj):
    return obj.getState().getStates()


def find_window():
    def window():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "timparo":
                for frame in children(app):
                    if frame.name == "Тимпаро" and pyatspi.STATE_SHOWING in states(frame):
                        return frame
        return None
    return wait_for("the window Тимпаро on the accessibility bus", window)


class Board:
    """The window as a screen reader sees it."""

    def __init__(self, frame):
        kids = children(frame)
        self.frame = frame
        self.heading = next(k for k in kids if re.match(r"\d+\. Собери ", k.name or ""))
        lists = {k.name: k for k in kids if k.getRole() == pyatspi.ROLE_LIST}
        self.row = lists["Окошки для слова"]
        # The grid is a container a screen reader passes over (a filler), not a list: it would
        # say the list and its count before the letter whenever the focus comes back to it.
        self.grid = next(k for k in kids if k.name == "Буквы")
        if self.grid.getRole() != pyatspi.ROLE_FILLER:
            fail("the grid is a %s, which a screen reader names before its letter"
                 % self.grid.getRoleName())
        self.buttons = [k for k in kids if k.getRole() == pyatspi.ROLE_PUSH_BUTTON
                        and pyatspi.STATE_SHOWING in states(k)]
        # The letters are the items of the grid; the answer row's windows are the row's.
        self.tiles = [k for k in children(self.grid) if k.getRole() == pyatspi.ROLE_LIST_ITEM
                      and pyatspi.STATE_SHOWING in states(k) and k.description]

    def task(self):
        """The level and the colour of the task, as the heading says them."""
        words = self.heading.name.split()
        if len(words) != 7 or words[1:5] != ["Собери", "слово", "из", "букв"] or words[6] != "цвета":
            fail("the heading does not read as a task: " + self.heading.name)
        return int(words[0].rstrip(".")), words[5]

    def slots(self):
        return [slot.name for slot in children(self.row)]


def read_board(frame):
    board = Board(frame)
    level, colour = board.task()
    said = SAID_OF_A_LETTER.get(colour)
    if said is None:
        fail("no task colour is called " + colour)
    if len(board.tiles) != 18:
        fail("%d tiles, not 18" % len(board.tiles))
    for tile in board.tiles:
        action = tile.queryAction()
        if [action.getName(i) for i in range(action.nActions)] != ["Press"]:
            fail("tile %s cannot be pressed" % tile.name)
    # Described by the colour first, then whether it lies in the row: "синий, в окошке".
    letters = {tile.name: tile for tile in board.tiles if tile.description.split(", ")[0] == said}
    word = next((w for w in WORDS if sorted(w) == sorted(letters)), None)
    if word is None:
        fail("no word is made of the %s letters %s" % (said, "".join(sorted(letters))))
    print("level %d: \"%s\"; the %s letters %s make %s" % (level, board.heading.name, said,
                                                          "".join(sorted(letters)), word))
    if board.slots() != [EMPTY_SLOT] * len(word):
        fail("the answer row does not start with %d empty slots: %s" % (len(word), board.slots()))
    return board, level, word, letters


def cell_box(board, cell):
    """Where a cell of the grid lies on the screen, from the grid's own extents as the screen
    reader has them: "X Y W H"."""
    grid = board.grid.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    width, height = grid.width // 6, grid.height // 3
    return grid.x + (cell % 6) * width, grid.y + (cell // 6) * height, width, height


def cell_of(board, tile):
    """Which cell of the grid a tile stands in, from where the screen reader says it is."""
    box = tile.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = box.x + box.width // 2, box.y + box.height // 2
    _, _, width, height = cell_box(board, 0)
    grid = board.grid.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (y - grid.y) // height * 6 + (x - grid.x) // width


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def colours_in(x, y, width, height):
    out = subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (width, height, x, y),
                          "+repage", "-depth", "8", "txt:-"],
                         check=True, capture_output=True, text=True).stdout
    return [line.split()[2] for line in out.splitlines()[1:]]


def announced():
    """What the program announced, in order, as a notification that appears or an
    announcement."""
    return [name for kind, role, name, up in events
            if kind == "object:announcement"
            or (kind == "object:state-changed:showing" and role == "notification" and up)]


def focused_names():
    return [name for kind, _, name, _ in events if kind.startswith("focus")]


def check_cursor_frame(board, cell, shots):
    """The cursor's frame stands in the cell: black with white dashes along it."""
    left, top, cell_width, _ = cell_box(board, cell)
    band = colours_in(left + 8, top + 3 + 4, cell_width - 16, 1)
    blacks, whites = band.count("#000000"), band.count("#FFFFFF")
    if blacks < len(band) // 3 or whites < len(band) // 3:
        fail("no dashed frame at the top of cell %d: %d black, %d white of %d"
             % (cell, blacks, whites, len(band)))
    if shots:
        subprocess.run(["import", "-window", "root", shots + "/e2e-keyboard-cursor.png"], check=True)
    print("the cursor frames cell %d: a band of black and white dashes" % cell)


def walk(board, cursor, cell):
    """Arrow keys from one cell to another."""
    names = []
    names += ["Down" if cell // 6 > cursor // 6 else "Up"] * abs(cell // 6 - cursor // 6)
    names += ["Right" if cell % 6 > cursor % 6 else "Left"] * abs(cell % 6 - cursor % 6)
    if names:
        keys(*names)


def about_window(frame):
    for window in children(frame.getApplication()):
        if window.name == "О программе" and pyatspi.STATE_SHOWING in states(window):
            return window
    return None


def check_about_window(board, by):
    """"?" as a button opens the about window, which is read and closed again."""
    question = next((b for b in board.buttons if b.name == "О программе"), None)
    if question is None:
        fail("no button named О программе")
    if by == "actions":
        question.queryAction().doAction(0)
    else:
        keys("F1")
    about = wait_for("the about window", lambda: about_window(board.frame))
    names = [k.name for k in children(about)]
    for name in ("Предыдущая мысль", "Следующая мысль"):
        if name not in names:
            fail("the about window has no button named " + name)
    # An address not given when building is not shown, and a screen reader passes over what
    # is not showing; every address that is shown is a link to itself.
    links = [k for k in children(about) if k.getRole() == pyatspi.ROLE_LINK
             and k.getState().contains(pyatspi.STATE_SHOWING)]
    if not all(link.name.startswith(("http://", "https://")) for link in links):
        fail("the about window's shown addresses are not links: %s" % [l.name for l in links])
    print("about window: the paging buttons are named, the links are %s"
          % (", ".join(link.name for link in links) or "none (no addresses given)"))
    if by == "actions":
        ok = next(k for k in children(about) if k.getRole() == pyatspi.ROLE_PUSH_BUTTON
                  and k.name not in ("Предыдущая мысль", "Следующая мысль"))
        ok.queryAction().doAction(0)
    else:
        # Escape goes to the window that has the keyboard, once the desktop has given it.
        wait_for("the about window to take the keyboard",
                 lambda: pyatspi.STATE_ACTIVE in states(about))
        keys("Escape")
    wait_for("the about window to close", lambda: about_window(board.frame) is None)
    wait_for("the window to take the keyboard again",
             lambda: pyatspi.STATE_ACTIVE in states(board.frame))


LISTENED = ("object:state-changed:showing", "object:announcement", "focus:")


def spelt_plainly(event):
    """An event's name as both its spellings give it: "Focus::" and "focus:" are "focus"."""
    return event.lower().replace("-", "").rstrip(":")


def registered_events():
    """The events that the accessibility bus's registry knows some reader listens for."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, None, Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    try:
        reply = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                              "org.a11y.atspi.Registry", "GetRegisteredEvents", None, None,
                              Gio.DBusCallFlags.NONE, -1, None)
        return {spelt_plainly(name) for _, name in reply.unpack()[0]}
    finally:
        bus.close_sync(None)


def listen(ready):
    """Listens for what a screen reader hears and, once the registry knows it, says so by
    making the file ready: a program that starts after it is told of the listener as it starts.
    Then waits, hearing what comes, until the file is taken away: the program is up."""
    for kind in LISTENED:
        pyatspi.Registry.registerEventListener(on_event, kind)
    wait_for("the registry to know the listeners",
             lambda: {spelt_plainly(kind) for kind in LISTENED} <= registered_events())
    if ready:
        open(ready, "w").close()
        wait_for("the program to start", lambda: not os.path.exists(ready), seconds=60)


def play(by, shots):
    frame = find_window()
    # The desktop gives the window the keyboard once it is up.
    wait_for("the window to take the keyboard", lambda: pyatspi.STATE_ACTIVE in states(frame))
    board, level, word, letters = read_board(frame)
    check_about_window(board, by)

    cursor = 0
    if by == "keys":
        # The first key only shows the cursor on the top-left cell.
        keys("Right")
        first = next(t for t in board.tiles if cell_of(board, t) == 0)
        wait_for("the screen reader's focus on the top-left letter",
                 lambda: first.name in focused_names())
    for slot, letter in enumerate(word):
        tile = letters[letter]
        if by == "actions":
            tile.queryAction().doAction(0)
        else:
            cell = cell_of(board, tile)
            walk(board, cursor, cell)
            cursor = cell
            wait_for("the focus on %s" % letter, lambda: focused_names()[-1:] == [letter])
            if slot == 0:
                check_cursor_frame(board, cell, shots)
            keys("space" if slot % 2 == 0 else "Return")
        if slot + 1 < len(word):
            expected = list(word[:slot + 1]) + [EMPTY_SLOT] * (len(word) - slot - 1)
            wait_for("%s in slot %d" % (letter, slot), lambda: board.slots() == expected)
            if not tile.description.endswith(", в окошке"):
                fail("the tile %s does not say it lies in the answer row" % letter)
            print("slots: %s" % " ".join(board.slots()))

    def praised():
        # Each placement but the last is announced too; the praise tells the last one, with the
        # word built: "Верно! Зебра."
        return next((name for name in announced() if "!" in name), None)
    praise = wait_for("the praise to be announced", praised)
    shown, _, built = praise.partition(" ")
    if shown not in PRAISE or built != word.capitalize() + ".":
        fail("the feedback announced is %r, for the word %s" % (praise, word))
    print("the feedback was announced: %s" % praise)

    # The next task is announced once its level is on screen.
    def next_task():
        return next((name for name in announced() if name.startswith("%d. " % (level + 1))), None)
    task = wait_for("the next task to be announced", next_task)
    print("the next task was announced: %s" % task)
    board, _, word, _ = read_board(find_window())
    print("1 passed, 0 failed")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--by", choices=["actions", "keys"], required=True)
    parser.add_argument("--shots", default="")
    parser.add_argument("--ready", default="",
                        help="a file made once the script listens, taken away once it may play")
    args = parser.parse_args()
    listen(args.ready)
    play(args.by, args.shots)


if __name__ == "__main__":
    main()
