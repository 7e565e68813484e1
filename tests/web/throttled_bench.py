#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's first load on a school's slow link: in Debian's headless Chromium at 1.6 Mbit/s
down, 750 kbit/s up, 150 ms round trip and the CPU slowed four times (Lighthouse's mobile
figures, through DevTools), and in Firefox ESR, which cannot slow itself, over a server that
sends 1.6 Mbit/s with 150 ms before each answer (the CPU at full speed); a fresh profile each
run, from navigation to the grid frame's left edge (page pixel 10, 300) painted black; from a
server that sends the files as they lie and from one that sends their .br with
Content-Encoding. Prints each run's time and the bytes the page took over the wire (in
Chromium, as its network counts them; in Firefox, as the server sent them). A benchmark: it
fails nothing.

    throttled_bench.py RUNS NAME=SITE...

Each NAME=SITE is a site to load, such as the page and an older build of it to compare.
"""
import base64
import statistics
import sys
import time

from bidi import Firefox
from devtools import Browser, black
from webserver import Server

runs = int(sys.argv[1])
sites = [arg.split("=", 1) for arg in sys.argv[2:]]


LINK = 1.6e6 / 8


def board_drawn(browser, start):
    """Seconds from the start to the board's frame drawn."""
    while time.monotonic() - start < 300:
        try:
            if browser.engine == "Chromium":
                shot = base64.b64decode(browser.send(
                    "Page.captureScreenshot", format="png",
                    clip={"x": 10, "y": 300, "width": 1, "height": 1, "scale": 1})["data"])
                if black(shot):
                    return time.monotonic() - start
            elif browser.evaluate(DRAWN):
                return time.monotonic() - start
        except RuntimeError:
            pass  # the new page is not up yet
        time.sleep(0.05)
    raise RuntimeError(f"{browser.engine}: nothing drawn within five minutes")


# The same pixel read off Qt's canvas, where no screenshot can be clipped to it.
DRAWN = """(() => {
  const find = root => {
    for (const e of root.querySelectorAll('*')) {
      if (e.tagName === 'CANVAS' && e.width > 300) return e;
      const inner = e.shadowRoot && find(e.shadowRoot);
      if (inner) return inner;
    }
    return null;
  };
  const canvas = find(document);
  if (!canvas) return false;
  const box = canvas.getBoundingClientRect();
  const [r, g, b] = canvas.getContext('2d').getImageData(10 - box.left, 300 - box.top, 1, 1).data;
  return r === 0 && g === 0 && b === 0;
})()"""


def first_board(engine, folder, compress):
    """Seconds from navigation to the board's frame drawn, and the bytes on the wire."""
    if engine == "Chromium":
        server = Server(folder, compress=compress)
        browser = Browser()
        browser.send("Network.emulateNetworkConditions", offline=False, latency=150,
                     downloadThroughput=LINK, uploadThroughput=750e3 / 8)
        browser.send("Emulation.setCPUThrottlingRate", rate=4)
    else:
        server = Server(folder, compress=compress, link=(LINK, 0.150))
        browser = Firefox()
    try:
        start = time.monotonic()
        browser.navigate(server.origin + "/")
        seconds = board_drawn(browser, start)
        if engine == "Chromium":
            browser.poll_events(1)
            wire = sum(e["params"]["encodedDataLength"] for e in browser.events
                       if e["method"] == "Network.loadingFinished")
        else:
            wire = server.sent
        return seconds, wire
    finally:
        browser.close()
        server.close()


for engine in ("Chromium", "Firefox"):
    for how, compress in (("files as they lie", False), ("Content-Encoding (.br)", True)):
        for name, folder in sites:
            results = [first_board(engine, folder, compress) for _ in range(runs)]
            times = [t for t, _ in results]
            print(f"{engine}, {name}, {how}: first board {statistics.median(times):.1f} s "
                  f"(runs: {', '.join(f'{t:.1f}' for t in times)}), "
                  f"{statistics.median(w for _, w in results) / 1e6:.2f} MB on the wire")
