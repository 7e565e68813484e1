# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes down what Timparo tells assistive technology, as a second listener beside a screen
reader: every sentence it announces, every object that takes the focus (its name and
description, as a screen reader says them: "К. синий, ряд 1, место 1") and every activation of
one of its windows, one a line, "time|event|text", flushed at once. A test that misses something
in what the screen reader said then tells what the program never told from what the screen
reader dropped or said late.

Qt 6.8 announces a sentence as such (object:announcement); Qt 6.4 shows it as a notification
that appears (object:state-changed:showing).

Usage: announcements.py FILE
"""

import sys
import time

import pyatspi

out = open(sys.argv[1], "a", encoding="utf-8")


def write(kind, text):
    out.write("%.3f|%s|%s\n" % (time.time(), kind, text.replace("\n", " ")))
    out.flush()


def from_timparo(event):
    try:
        return event.host_application.name == "timparo"
    except Exception:
        return False


def heard(event):
    if not from_timparo(event):
        return
    if event.type.startswith("object:announcement"):
        write("announcement", str(event.any_data))
    elif event.type.startswith("object:state-changed:showing"):
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            write("announcement", event.source.name)
    elif event.type.startswith("object:state-changed:focused"):
        if event.detail1:
            described = event.source.description
            write("focus", event.source.name + (". " + described if described else ""))
    elif event.type.startswith("window:activate"):
        write("activate", event.source.name)


pyatspi.Registry.registerEventListener(heard, "object:announcement",
                                       "object:state-changed:showing",
                                       "object:state-changed:focused", "window:activate")
pyatspi.Registry.start()
