#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page by ear: plays levels of the page in Debian's headless Chromium as ear_play.py plays
the desktop's window, from what the page tells a screen reader (every sentence its live region
says, a letter under the cursor among them), and prints the estimated seconds of real speech a
level takes (speechtime.py: eSpeak NG's lengths, 0.3 s a key). A benchmark: it fails only where
the page stops telling what the player waits for.

Usage: web_ear_bench.py SITE [tab|walk] [LEVELS]
"""
import os
import re
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "web"))

import ear_play
from devtools import Browser
from webserver import Server

# The keys as ear_play names them (xdotool's names), as the page's key events carry them.
KEYS = {"F2": ("F2", "F2", 113), "F4": ("F4", "F4", 115), "Tab": ("Tab", "Tab", 9),
        "space": (" ", "Space", 32), "Left": ("ArrowLeft", "ArrowLeft", 37),
        "Up": ("ArrowUp", "ArrowUp", 38), "Right": ("ArrowRight", "ArrowRight", 39),
        "Down": ("ArrowDown", "ArrowDown", 40)}

# Every sentence that comes into the live region, with its time, kept on the page.
RECORDER = """
window.timparoTold = [];
new MutationObserver(records => {
  for (const record of records)
    for (const node of record.addedNodes)
      if (node.parentElement && node.parentElement.id === 'timparo-said' && node.textContent)
        window.timparoTold.push([Date.now() / 1000, node.textContent]);
}).observe(document, {childList: true, subtree: true});
"""


def main():
    site = sys.argv[1]
    way = sys.argv[2] if len(sys.argv) > 2 else "tab"
    levels = sys.argv[3] if len(sys.argv) > 3 else "3"
    server = Server(site)
    try:
        with Browser() as browser:
            browser.before_load(RECORDER)
            browser.navigate(server.origin + "/")

            def heard():
                # A letter said as the cursor reaches it counts as the desktop's focus does.
                return [(when, "focus" if re.fullmatch(r"[А-ЯЁ]\. .*", text) else
                         "announcement", text)
                        for when, text in browser.evaluate("window.timparoTold || []")]

            def key(name, then, what):
                ear_play.keys_pressed += 1
                browser.key(*KEYS[name])
                return ear_play.wait_for(then, what)

            ear_play.heard = heard
            ear_play.key = key
            sys.argv = ["ear_play.py", "--heard", "-", "--way", way, "--levels", levels]
            ear_play.main()
    finally:
        server.close()


if __name__ == "__main__":
    main()
