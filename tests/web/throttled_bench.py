#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's first load on a school's slow link, in Debian's headless Chromium: 1.6 Mbit/s
down, 750 kbit/s up, 150 ms round trip and the CPU slowed four times (Lighthouse's mobile
figures), a fresh profile each run, from navigation to the grid frame's left edge (page pixel
10, 300) painted black; from a server that sends the files as they lie and from one that sends
their .br with Content-Encoding. Prints each run's time and the bytes the page took over the
wire. A benchmark: it fails nothing.

    throttled_bench.py RUNS NAME=SITE...

Each NAME=SITE is a site to load, such as the page and an older build of it to compare.
"""
import base64
import statistics
import sys
import time

from devtools import Browser, black
from webserver import Server

runs = int(sys.argv[1])
sites = [arg.split("=", 1) for arg in sys.argv[2:]]


def first_board(url):
    """Seconds from navigation to the board's frame drawn, and the bytes on the wire."""
    with Browser() as browser:
        browser.send("Network.emulateNetworkConditions", offline=False, latency=150,
                     downloadThroughput=1.6e6 / 8, uploadThroughput=750e3 / 8)
        browser.send("Emulation.setCPUThrottlingRate", rate=4)
        start = time.monotonic()
        browser.navigate(url)
        while time.monotonic() - start < 300:
            try:
                shot = browser.send("Page.captureScreenshot", format="png",
                                    clip={"x": 10, "y": 300, "width": 1, "height": 1,
                                          "scale": 1})
            except RuntimeError:
                continue  # the new page is not up yet
            if black(base64.b64decode(shot["data"])):
                seconds = time.monotonic() - start
                break
        else:
            raise RuntimeError(f"{url}: nothing drawn within five minutes")
        browser.poll_events(1)
        wire = sum(e["params"]["encodedDataLength"] for e in browser.events
                   if e["method"] == "Network.loadingFinished")
        return seconds, wire


for how, compress in (("files as they lie", False), ("Content-Encoding (.br)", True)):
    for name, folder in sites:
        server = Server(folder, compress=compress)
        try:
            results = [first_board(server.origin + "/") for _ in range(runs)]
        finally:
            server.close()
        times = [t for t, _ in results]
        print(f"{name}, {how}: first board {statistics.median(times):.1f} s "
              f"(runs: {', '.join(f'{t:.1f}' for t in times)}), "
              f"{statistics.median(w for _, w in results) / 1e6:.2f} MB on the wire")
