#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up of the page in Debian's headless Chromium, against a bare Qt for WebAssembly window
built and loaded the same way (linked without asyncify, as the game is): from navigation to the
grid frame's left edge (page pixel 10, 300) painted black, each run in a fresh Chromium with an
empty cache, the site served from 127.0.0.1, the sites taking turns run by run. Prints the median
and the spread of each, and the download sizes as they lie, with gzip and with brotli, each
beside the page's figures before its Qt was built for size. A benchmark: it fails nothing.

    startup_bench.py RUNS GAME_SITE BARE_SITE [ASYNCIFY_BARE_SITE]

ASYNCIFY_BARE_SITE, the bare window linked with asyncify, shows what asyncify would cost.
"""
import base64
import functools
import http.server
import os
import statistics
import sys
import threading
import time

from devtools import Browser, black

# The page before its Qt was built for size (c0ffd00: Qt at -O2 with all its features, the
# prepared ../shared/web/qt6-wasm.tar.xz, the program at -O3), measured by this benchmark on the
# shared 15-core machine at a load of 3 to 6 (15 runs), printed beside each run's figures: the
# first board in ms, and each file as it lies, with gzip -9 and with brotli -q 11, in bytes.
BEFORE = {
    "game": {"first board": 235, "timparo.wasm": (12_637_819, 4_880_012, 3_651_996),
             "timparo.js": (255_595, 58_370, 50_731)},
    "bare window": {"first board": 220, "bare_window.wasm": (13_013_609, 4_996_258, 3_706_637),
                    "bare_window.js": (254_647, 58_211, 50_593)},
}

runs = int(sys.argv[1])
sites = {"game": sys.argv[2], "bare window": sys.argv[3]}
if len(sys.argv) > 4:
    sites["bare window with asyncify"] = sys.argv[4]


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                             functools.partial(Quiet, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def first_frame(url):
    """Milliseconds from navigation to the frame's edge drawn."""
    with Browser() as browser:
        start = time.monotonic()
        browser.navigate(url)
        while time.monotonic() - start < 60:
            try:
                shot = browser.send("Page.captureScreenshot", format="png",
                                    clip={"x": 10, "y": 300, "width": 1, "height": 1,
                                          "scale": 1})
            except RuntimeError:
                continue  # the new page is not up yet
            if black(base64.b64decode(shot["data"])):
                return (time.monotonic() - start) * 1000
        raise RuntimeError(f"{url}: nothing drawn within a minute")


# The sites take turns, run by run, so that a change in the machine's load weighs on each alike.
servers = {name: serve(folder) for name, folder in sites.items()}
times = {name: [] for name in sites}
for _ in range(runs):
    for name, server in servers.items():
        times[name].append(first_frame(f"http://127.0.0.1:{server.server_address[1]}/"))
for name, server in servers.items():
    server.shutdown()
    t = times[name]
    before = BEFORE.get(name, {}).get("first board")
    print(f"{name}: median {statistics.median(t):.0f} ms, from {min(t):.0f} to {max(t):.0f} ms "
          f"({runs} alternate runs)" + (f"; before: {before} ms" if before else ""))
print(f"the game against the bare window: "
      f"{statistics.median(times['game']) / statistics.median(times['bare window']):.2f}x; "
      f"before: {BEFORE['game']['first board'] / BEFORE['bare window']['first board']:.2f}x")


def megabytes(sizes):
    return " / ".join(f"{size / 1e6:.2f}" if size else "-" for size in sizes) + " MB"


print("as it lies / gzip -9 / brotli -q 11:")
for name, folder in sites.items():
    for file in sorted(os.listdir(folder)):
        if file.endswith(".wasm") or file.endswith(".js") and not file.startswith("sw"):
            path = os.path.join(folder, file)
            sizes = [os.path.getsize(p) if os.path.exists(p) else None
                     for p in (path, f"{path}.gz", f"{path}.br")]
            before = BEFORE.get(name, {}).get(file)
            print(f"{name}: {file}: {megabytes(sizes)}"
                  + (f"; before: {megabytes(before)}" if before else ""))
