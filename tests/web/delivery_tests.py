#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""How the page reaches a pupil from a school's server, in Debian's headless Chromium: a new
release behind a server's stock headers (Last-Modified and ETag, no Cache-Control) and one
copied halfway, visit by visit, with what the pupil sees each time; a download that is cut,
one that stalls, and a slow link, each of which must say what happens and play once it can.

    delivery_tests.py OLD_SITE NEW_SITE SHOT_DIR

OLD_SITE and NEW_SITE are two releases of the page (the game and the game built with two
addresses in its about window).
"""
import base64
import gzip
import os
import re
import shutil
import sys
import tempfile
import time

from devtools import Browser, black
from driver import run_cases
from webserver import Server

old_site, new_site, shots = (os.path.abspath(p) for p in sys.argv[1:4])
os.makedirs(shots, exist_ok=True)
DAYS = 24 * 3600


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


def release_of(site):
    with open(os.path.join(site, "index.html"), encoding="utf-8") as page:
        return re.search(r'data-release="([0-9a-f]+)"', page.read()).group(1)


OLD, NEW = release_of(old_site), release_of(new_site)


def copy(site, folder, age, only=None):
    """Copies a release's files (those whose name passes `only`) into the folder, made `age`
    seconds ago, as a teacher's copy leaves them."""
    os.makedirs(folder, exist_ok=True)
    when = time.time() - age
    for name in os.listdir(site):
        if only and not only(name):
            continue
        shutil.copy(os.path.join(site, name), os.path.join(folder, name))
        os.utime(os.path.join(folder, name), (when, when))


def visit(browser, server, what):
    """Opens the site as a pupil does; what the pupil then plays (the release), or the
    notice's words."""
    browser.navigate(server.origin + "/")
    state = browser.wait_for("document.body && document.body.dataset.state !== 'loading' "
                             "&& document.body.dataset.state", 60)
    if state != "running":
        said = browser.evaluate("document.getElementById('notice').innerText")
        print(f"  {what}: the pupil sees «{said}»")
        return said
    release = browser.evaluate("document.body.dataset.release")
    print(f"  {what}: the pupil plays release {release}"
          f" ({'the old' if release == OLD else 'the new' if release == NEW else 'unknown'})")
    return release


def kept_releases(browser):
    """The releases the service worker holds complete, once it has settled."""
    browser.wait_for("navigator.serviceWorker.ready.then(r => !!r.active)", 30)
    time.sleep(1)
    browser.wait_for("navigator.serviceWorker.getRegistration()"
                     ".then(r => !r.installing)", 60)
    return browser.evaluate("caches.keys()")


def case_release_behind_stock_headers(browser):
    folder = tempfile.mkdtemp(prefix="timparo-school-")
    server = Server(folder)
    try:
        copy(old_site, folder, 5 * DAYS)
        check(visit(browser, server, "first visit") == OLD, "the first visit plays no game")
        kept_releases(browser)
        fetched = sorted(path for method, path, _ in server.asked
                         if method == "GET" and path.startswith(f"/timparo-{OLD}"))
        check(fetched == [f"/timparo-{OLD}.js.br", f"/timparo-{OLD}.wasm.br"],
              f"the first visit downloaded the game as {fetched}")
        print(f"  the first visit downloaded the game once, packed ({', '.join(fetched)}), for "
              "the page and the service worker")
        shutil.rmtree(folder)
        copy(new_site, folder, 0)
        server.asked.clear()
        check(visit(browser, server, "the new release copied, next visit") == OLD,
              "the visit after the copy does not play the release it holds")
        browser.wait_for(f"caches.keys().then(k => k.length === 1 && k[0] === 'timparo-{NEW}')",
                         60)
        asked = {path for _, path, _ in server.asked}
        check({"/index.html", f"/timparo_credited-{NEW}.wasm"} <= asked,
              f"the new release's files were not asked of the server: {sorted(asked)}")
        check(visit(browser, server, "the visit after") == NEW,
              "the new release does not reach the pupil")
        server.close()
        check(visit(browser, server, "the server gone") == NEW,
              "with the server gone the new release does not play")
    finally:
        server.close()
        shutil.rmtree(folder, ignore_errors=True)
    print("ok: behind Last-Modified and ETag without Cache-Control a new release is taken from "
          "the server, not the HTTP cache, and plays at the visit after the one that found it")


def case_half_copied_release(browser):
    folder = tempfile.mkdtemp(prefix="timparo-school-")
    server = Server(folder)
    try:
        copy(old_site, folder, 5 * DAYS)
        check(visit(browser, server, "first visit") == OLD, "the first visit plays no game")
        kept_releases(browser)
        # The teacher's copy has brought the new pages and its .js, not yet its .wasm.
        copy(new_site, folder, 0, only=lambda name: ".wasm" not in name)
        for n in (1, 2):
            check(visit(browser, server, f"half copied, visit {n}") == OLD,
                  "a pupil with the game kept does not play the old release whole")
        check(f"timparo-{OLD}" in kept_releases(browser), "the old release is no longer kept")
        with Browser() as newcomer:
            said = visit(newcomer, server, "half copied, a pupil's first visit")
            check("не получен" in said, f"a half-copied site plays or says {said!r}")
        copy(new_site, folder, 0, only=lambda name: ".wasm" in name)
        check(visit(browser, server, "the copy complete, next visit") == OLD,
              "the visit after the copy does not play the release it holds")
        browser.wait_for(f"caches.keys().then(k => k.length === 1 && k[0] === 'timparo-{NEW}')",
                         60)
        check(visit(browser, server, "the visit after") == NEW,
              "the completed release does not reach the pupil")
    finally:
        server.close()
        shutil.rmtree(folder, ignore_errors=True)
    print("ok: a release copied halfway leaves a pupil on the old release whole, tells a new "
          "pupil the game's file did not come, and is taken once complete")


def stopped_download(browser, kind, compress=False):
    """A download of the game that stops halfway: from a server that sends files as they lie
    (the .br, unpacked by the page's own decoder, which goes on from where it stopped), or from
    one that compresses (the .br sent with Content-Encoding, which can only start again)."""
    server = Server(old_site, compress=compress)
    wasm = ".wasm" if compress else ".wasm.br"
    try:
        server.fault = (kind, wasm)
        browser.navigate(server.origin + "/")
        check(browser.wait_for("document.body.dataset.state === 'failed'", 40),
              f"a {kind} download said {browser.evaluate('document.body.innerText')!r}")
        said = browser.evaluate("document.getElementById('notice').innerText")
        browser.screenshot(os.path.join(shots, f"web-download-{kind}.png"))
        check("связь с сервером прервалась" in said and "Попробовать ещё раз" in said
              and "браузер" not in said, f"a {kind} download says {said!r}")
        print(f"ok: a download {kind} halfway says: {' '.join(said.split())}")
        server.released.set()
        browser.evaluate("document.getElementById('retry').click(), true")
        check(browser.wait_for("document.body.dataset.state === 'running'", 60),
              f"after «Попробовать ещё раз» the page is "
              f"{browser.evaluate('document.body.innerText')!r}")
        again = [wanted for method, path, wanted in server.asked
                 if method == "GET" and path.endswith(wasm)]
        if compress:
            check(again == ["", ""], f"the retry asked for the .wasm as {again}")
            print("ok: «Попробовать ещё раз» starts the compressed download again and the game "
                  "plays")
            return
        check(len(again) == 2 and again[1].startswith("bytes=") and int(again[1][6:-1]) > 0,
              f"the retry asked for the .wasm.br as {again}")
        print(f"ok: «Попробовать ещё раз» goes on from where the download stopped "
              f"({again[1]}) and the game plays")
    finally:
        server.close()


def game_files(server):
    """The game's files and the decoder's that the page asked the server for, in order."""
    return [path for method, path, _ in server.asked
            if method == "GET" and re.match(r"/(timparo|brotli)-", path)]


def board_drawn(browser):
    """Whether the board's frame comes on the page within ten seconds (its left edge, page
    pixel 10, 300)."""
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        shot = base64.b64decode(browser.send(
            "Page.captureScreenshot", format="png",
            clip={"x": 10, "y": 300, "width": 1, "height": 1, "scale": 1})["data"])
        if black(shot):
            return True
        time.sleep(0.1)
    return False


def case_brotli_from_plain_server(browser):
    server = Server(old_site)
    try:
        check(visit(browser, server, "first visit") == OLD, "the page plays no game")
        check(board_drawn(browser), "the board is not drawn")
        fetched = game_files(server)
        check(sorted(fetched) == sorted([f"/timparo-{OLD}.wasm.br", f"/timparo-{OLD}.js.br",
                                         f"/brotli-{OLD}.wasm.gz"]),
              f"from a plain server the page fetched {fetched}")
        browser.poll_events(1)
        wire = sum(e["params"]["encodedDataLength"] for e in browser.events
                   if e["method"] == "Network.loadingFinished")
        packed = sum(os.path.getsize(os.path.join(old_site, f)) for f in
                     (f"timparo-{OLD}.wasm.br", f"timparo-{OLD}.js.br", f"brotli-{OLD}.wasm.gz"))
        gzipped = sum(os.path.getsize(os.path.join(old_site, f)) for f in
                      (f"timparo-{OLD}.wasm.gz", f"timparo-{OLD}.js.gz"))
        check(packed <= wire < gzipped, f"{wire} bytes on the wire for {packed} bytes of .br "
              f"and decoder ({gzipped} of .gz)")
        # The service worker finds what the page downloaded and asks for none of it again.
        kept_releases(browser)
        again = game_files(server)[len(fetched):]
        check(not [f for f in again if f.startswith(f"/timparo-{OLD}.wasm")
                   or f.startswith("/brotli-")],
              f"the service worker downloaded again {again}")
    finally:
        server.close()
    print(f"ok: from a plain server Chromium takes the .br and the page's decoder "
          f"({', '.join(fetched)}; {wire / 1e6:.2f} MB on the wire, the .gz {gzipped / 1e6:.2f}"
          " MB), draws the board, and the service worker downloads neither again")


def spoil_decoder(site, how):
    """A copy of the site whose brotli decoder is missing, cut short or no program at all."""
    folder = tempfile.mkdtemp(prefix="timparo-decoder-")
    copy(site, folder, 0)
    decoder = os.path.join(folder, f"brotli-{release_of(site)}.wasm")
    for name in (decoder, decoder + ".gz"):
        os.remove(name)
    if how == "cut short":
        data = open(os.path.join(site, os.path.basename(decoder) + ".gz"), "rb").read()
        open(decoder + ".gz", "wb").write(data[:len(data) // 2])
    elif how == "no program":
        open(decoder + ".gz", "wb").write(gzip.compress(b"<html>Not found</html>"))
    return folder


def decoder_fails(browser, how):
    folder = spoil_decoder(old_site, how)
    server = Server(folder)
    try:
        check(visit(browser, server, f"the decoder {how}") == OLD, "the page plays no game")
        fetched = game_files(server)
        check({f"/timparo-{OLD}.wasm.gz", f"/timparo-{OLD}.js.gz"} <= set(fetched),
              f"with the decoder {how} the page fetched {fetched}")
        check(board_drawn(browser), "the board is not drawn")
    finally:
        server.close()
        shutil.rmtree(folder, ignore_errors=True)
    print(f"ok: with the brotli decoder {how} the page takes the .gz ({', '.join(fetched)}) "
          "and plays")


def case_slow_link(browser):
    server = Server(old_site)
    try:
        browser.send("Network.emulateNetworkConditions", offline=False, latency=150,
                     downloadThroughput=64 * 1024, uploadThroughput=64 * 1024)
        browser.navigate(server.origin + "/")
        shares = []
        for _ in range(4):
            time.sleep(4)
            said = browser.evaluate("document.getElementById('notice').innerText")
            found = re.fullmatch(r"Тимпаро загружается: (\d+) %", said.strip())
            check(found, f"on a slow link the notice says {said!r}")
            shares.append(int(found.group(1)))
        browser.screenshot(os.path.join(shots, "web-download-slow.png"))
        check(shares == sorted(shares) and shares[-1] > shares[0] and shares[-1] < 100,
              f"the share received went {shares}")
        print(f"ok: on a 64 KiB/s link the notice counts the share received: {shares} %")
    finally:
        server.close()


CASES = [
    ("the brotli beside the files from a plain server", case_brotli_from_plain_server),
    ("a brotli decoder missing", lambda b: decoder_fails(b, "missing")),
    ("a brotli decoder cut short", lambda b: decoder_fails(b, "cut short")),
    ("a brotli decoder no program", lambda b: decoder_fails(b, "no program")),
    ("a new release behind a server's stock headers", case_release_behind_stock_headers),
    ("a release copied halfway", case_half_copied_release),
    ("a download cut halfway", lambda b: stopped_download(b, "cut")),
    ("a download stalled halfway", lambda b: stopped_download(b, "stall")),
    ("a download cut halfway from a server that compresses",
     lambda b: stopped_download(b, "cut", compress=True)),
    ("a slow link", case_slow_link),
]

sys.exit(1 if run_cases([(name, Browser, case) for name, case in CASES]) else 0)
