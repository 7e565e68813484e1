#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in Debian's headless Chromium, as a pupil and a teacher meet it: served from
127.0.0.1 and opened as one file, its board read off screenshots by the end-to-end board reader,
played with the mouse, a finger and the keys, at the screens schools have; and a browser that
cannot run it, which must say so in words. One Chromium for each group of cases.

    web_tests.py SITE SINGLE_HTML E2E_BOARD SHOT_DIR
"""
import functools
import json
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import traceback

from devtools import Browser

site, single, board_reader, shots = sys.argv[1:5]
site, single, shots = (os.path.abspath(p) for p in (site, single, shots))
os.makedirs(shots, exist_ok=True)
runtime = tempfile.mkdtemp(prefix="timparo-board-")
# Qt for WebAssembly draws the letters unhinted, where a Linux desktop hints them slightly: the
# same face and the same places, a few edge pixels apart. The board reader knows a letter by its
# glyph, so it reads the page's with the hinting off.
with open(os.path.join(runtime, "fonts.conf"), "w") as conf:
    conf.write(f"""<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <cachedir>{runtime}/fontconfig</cachedir>
  <match target="font">
    <edit name="hintstyle" mode="assign"><const>hintnone</const></edit>
    <edit name="autohint" mode="assign"><bool>false</bool></edit>
  </match>
</fontconfig>
""")

LAID_OUT = (999, 742)
# What the feedback waits before the next level, and a little more.
FEEDBACK_SECONDS = 12


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


# The site's own server on 127.0.0.1, which keeps every path asked of it. Under /broken/ it is a
# site whose .wasm did not make it onto the server.
class Site(http.server.SimpleHTTPRequestHandler):
    asked = []

    def translate_path(self, path):
        if path.startswith("/broken/"):
            path = path[len("/broken"):]
            if path.split("?")[0].endswith(".wasm"):
                return os.path.join(site, "missing.wasm")
        return super().translate_path(path)

    def do_GET(self):
        Site.asked.append(self.path)
        super().do_GET()

    def log_message(self, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that stops a download it no longer needs is no fault of the page.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


server = Server(("127.0.0.1", 0), functools.partial(Site, directory=site))
threading.Thread(target=server.serve_forever, daemon=True).start()
origin = f"http://127.0.0.1:{server.server_address[1]}"


def read_board(command, shot, size, zoom):
    """Runs the board reader on a screenshot of the whole page; its output, or None."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=runtime,
               FONTCONFIG_FILE=os.path.join(runtime, "fonts.conf"))
    done = subprocess.run([board_reader, command, shot, "0", "0", str(size[0]), str(size[1]),
                           repr(zoom)], capture_output=True, text=True, env=env)
    read_board.last = done.stdout + done.stderr
    return done.stdout if done.returncode == 0 else None


def board_until(browser, command, name, size=LAID_OUT, zoom=1.0, seconds=20):
    """Screenshots until the board reader's command holds; its output."""
    deadline = time.monotonic() + seconds
    while True:
        shot = browser.screenshot(os.path.join(shots, f"web-{name}.png"))
        out = read_board(command, shot, size, zoom)
        if out is not None:
            return out
        if time.monotonic() > deadline:
            raise Failure(f"{name}: {read_board.last.strip()}")
        time.sleep(0.3)


def filled_zoom(width, height):
    """The zoom of a filled screen: the whole laid-out board fits."""
    return min(width / LAID_OUT[0], height / LAID_OUT[1])


def loaded(browser, url, what):
    browser.navigate(url)
    state = browser.wait_for("document.body && document.body.dataset.state !== 'loading' "
                             "&& document.body.dataset.state", 60)
    check(state == "running", f"{what}: the page is {state!r}: "
          f"{browser.evaluate('document.body.innerText')!r}")


def solve(browser, name, drag):
    """Plays the level on screen through to its praise, with the given way of dragging."""
    drags = board_until(browser, "solve", f"{name}-before").split("\n")
    for line in filter(None, drags):
        x0, y0, x1, y1 = map(int, line.split())
        drag(x0, y0, x1, y1)
        time.sleep(0.2)
    board_until(browser, "feedback", f"{name}-praise", seconds=10)


def next_level(browser, name, before):
    """Waits out the praise; the next level's board is another."""
    time.sleep(FEEDBACK_SECONDS - 2)
    deadline = time.monotonic() + 10
    while True:
        now = board_until(browser, "look", f"{name}-next")
        if now != before and read_board("check", os.path.join(shots, f"web-{name}-next.png"),
                                        LAID_OUT, 1.0) is not None:
            return now
        check(time.monotonic() < deadline, f"{name}: the next level did not come")
        time.sleep(0.5)


def slot_filled(look, slot):
    return not any(line.startswith(f"slot {slot} empty") for line in look.split("\n"))


# The browser's speech as the page sees it, with the given voices, keeping what it is asked to
# say: headless Chromium has no voices of its own.
def recording_speech(voices):
    return """
window.spoken = [];
(() => {
  const voices = %s.map(([name, lang]) => ({name, lang, localService: true, default: false,
                                            voiceURI: name}));
  window.SpeechSynthesisUtterance = class { constructor(text) { this.text = text; } };
  Object.defineProperty(window, 'speechSynthesis', {value: {
    getVoices: () => voices,
    speak: u => window.spoken.push({text: u.text, voice: u.voice ? u.voice.name : null}),
    cancel: () => {}, pause: () => {}, resume: () => {}, addEventListener: () => {},
    speaking: false, pending: false, paused: false}});
})();
""" % json.dumps(voices)


# The middle of the task line, which reads the task aloud.
TITLE = (200, 25)


def case_speech(browser, russian):
    # The speaker looks for a voice after the first frame; the task line answers a tap then.
    time.sleep(3)
    browser.mouse("mousePressed", *TITLE, 1)
    browser.mouse("mouseReleased", *TITLE, 0)
    time.sleep(1.5)
    spoken = browser.evaluate("window.spoken")
    if russian:
        check(len(spoken) == 1 and spoken[0]["voice"] == "Russian" and
              spoken[0]["text"].startswith("Первый уровень. Собери слово из букв"),
              f"a tap on the task with a Russian voice said {spoken}")
        print(f"ok: a tap on the task says with the Russian voice: {spoken[0]['text']}")
    else:
        check(spoken == [], f"without a Russian voice a tap on the task said {spoken}")
        print("ok: without a Russian voice a tap on the task says nothing")


def case_full_screen_and_leaving(browser):
    browser.key("F11", "F11", 122)
    check(browser.wait_for("document.fullscreenElement !== null", 5),
          "F11 did not put the page in full screen")
    browser.key("F11", "F11", 122)
    check(browser.wait_for("document.fullscreenElement === null", 5),
          "F11 again did not leave full screen")
    print("ok: F11 puts the page in the browser's full screen and takes it out again")
    browser.leave_when_asked = False
    browser.evaluate("setTimeout(() => { location.href = 'about:blank'; }, 0), true")
    browser.poll_events(3)
    asked = [e for e in browser.events if e["method"] == "Page.javascriptDialogOpening"]
    check(asked and asked[-1]["params"]["type"] == "beforeunload",
          f"leaving the page in play asked nothing: {asked}")
    check(browser.evaluate("document.body.dataset.state") == "running",
          "the page did not stay after the answer to stay")
    print("ok: leaving the page while a level is in play asks first, and the game stays")


def case_site_mouse_touch_keys(browser):
    browser.before_load(recording_speech([("English", "en-US"), ("Russian", "ru-RU")]))
    loaded(browser, origin + "/", "the site")
    look = board_until(browser, "check", "site-level1") and board_until(browser, "look", "site")
    case_speech(browser, True)
    solve(browser, "site-mouse", browser.drag)
    print("ok: from 127.0.0.1 the board is the desktop's at zoom 1; a level played with the "
          "mouse: the letters snapped, the praise showed")
    look = next_level(browser, "site-mouse", look)
    print("ok: the next level came")
    solve(browser, "site-touch", browser.touch_drag)
    print("ok: a level played with a finger: the letters snapped, the praise showed")
    look = next_level(browser, "site-touch", look)
    check(not slot_filled(look, 0), "the new level's row is not empty")
    case_viewports(browser)
    # The first Space shows the cursor on the top-left letter, the second places it.
    browser.key(" ", "Space", 32)
    browser.key(" ", "Space", 32)
    deadline = time.monotonic() + 10
    while not slot_filled(look, 0):
        check(time.monotonic() < deadline, "Space placed no letter")
        time.sleep(0.3)
        look = board_until(browser, "look", "site-keys")
    print("ok: keys place letters")


def case_viewports(browser):
    for width, height in ((1024, 600), (1366, 768), (1920, 1080), (800, 1280)):
        browser.viewport(width, height)
        zoom = filled_zoom(width, height)
        board_until(browser, "check", f"viewport-{width}x{height}", (width, height), zoom)
        print(f"ok: at {width}x{height} the whole board shows, at zoom {zoom:.3f}")
    browser.viewport(*LAID_OUT)


def case_offline(browser):
    check(browser.wait_for("navigator.serviceWorker.ready.then(r => !!r.active)", 30),
          "no service worker is active")
    browser.wait_for("caches.keys().then(k => k.length > 0)", 30)
    manifest = browser.send("Page.getAppManifest")
    errors = browser.send("Page.getInstallabilityErrors")["installabilityErrors"]
    check(not manifest["errors"] and not errors,
          f"not installable: {manifest['errors']} {errors}")
    print("ok: Chromium finds the page installable (its manifest, icons and service worker)")
    strangers = [e["params"]["request"]["url"] for e in browser.events
                 if e["method"] == "Network.requestWillBeSent"
                 and not e["params"]["request"]["url"].startswith((origin + "/", "data:",
                                                                   "blob:"))]
    check(not strangers, f"fetched from elsewhere: {strangers}")
    print("ok: nothing was fetched from anywhere but the page's own origin")
    server.shutdown()
    browser.send("Network.emulateNetworkConditions", offline=True, latency=0,
                 downloadThroughput=-1, uploadThroughput=-1)
    loaded(browser, origin + "/", "the site offline")
    board_until(browser, "check", "offline")
    print("ok: with the server gone and the network off, the page plays from the service "
          "worker")


def case_single_file_and_missing_wasm(browser):
    browser.before_load(recording_speech([("English", "en-US")]))
    loaded(browser, "file://" + single, "the single file")
    board_until(browser, "check", "single-file")
    case_speech(browser, False)
    strangers = [e["params"]["request"]["url"] for e in browser.events
                 if e["method"] == "Network.requestWillBeSent"
                 and not e["params"]["request"]["url"].startswith(("file://", "data:", "blob:"))]
    check(not strangers, f"the single file fetched {strangers}")
    print("ok: the single file opens from file:// and shows the desktop's board")
    browser.navigate(origin + "/broken/")
    state = browser.wait_for("document.body && document.body.dataset.state === 'failed'", 30)
    text = browser.evaluate("document.getElementById('notice').innerText")
    browser.screenshot(os.path.join(shots, "web-missing-wasm.png"))
    check(state and "timparo.wasm" in text and "не получен" in text,
          f"a site without its .wasm says {text!r}")
    print(f"ok: a site without its .wasm says: {text}")


def case_without_wasm(browser):
    browser.navigate(origin + "/")
    failed = browser.wait_for("document.body && document.body.dataset.state === 'failed'", 30)
    text = browser.evaluate("document.getElementById('notice').innerText")
    browser.screenshot(os.path.join(shots, "web-without-wasm.png"))
    check(failed and "WebAssembly" in text and "не может запуститься" in text,
          f"without WebAssembly the page says {text!r}")
    print(f"ok: without WebAssembly the page says: {text}")


def case_without_webgl(browser):
    # Qt draws the widgets on a plain canvas: a browser whose WebGL is off (as many are for an
    # old school graphics card) plays as well.
    check(not browser.evaluate("!!document.createElement('canvas').getContext('webgl')"),
          "--disable-webgl left WebGL on")
    loaded(browser, origin + "/", "the site without WebGL")
    board_until(browser, "check", "without-webgl")
    print("ok: without WebGL the page shows the desktop's board all the same")


# Qt for WebAssembly keeps every window of the program as an element of the page, named by its
# title, and marks the windows that a modal one blocks.
WINDOWS = """(() => {
  const found = [];
  const walk = root => root.querySelectorAll('*').forEach(e => {
    if (e.shadowRoot) walk(e.shadowRoot);
    if (e.classList.contains('qt-window'))
      found.push({name: e.querySelector('.window-name').textContent,
                  blocked: e.classList.contains('blocked')});
  });
  walk(document);
  return found;
})()"""


def windows_until(browser, wanted, what, seconds=10):
    deadline = time.monotonic() + seconds
    while True:
        windows = browser.evaluate(WINDOWS)
        if windows == wanted:
            return
        check(time.monotonic() < deadline, f"{what}: the page's windows are {windows}")
        time.sleep(0.2)


MAIN = {"name": "Тимпаро", "blocked": False}
ABOUT = {"name": "О программе", "blocked": False}
# "?" in the top right corner.
QUESTION_MARK = (985, 12)
# The about window's OK button: in the middle of its width, this far above its bottom edge.
OK_ABOVE_BOTTOM = 56


def click(browser, x, y):
    browser.mouse("mouseMoved", x, y)
    browser.mouse("mousePressed", x, y, 1)
    browser.mouse("mouseReleased", x, y, 0)


def click_ok(browser):
    box = browser.evaluate("""(() => {
      const windows = [];
      const walk = root => root.querySelectorAll('*').forEach(e => {
        if (e.shadowRoot) walk(e.shadowRoot);
        if (e.classList.contains('qt-window')) windows.push(e.getBoundingClientRect());
      });
      walk(document);
      const r = windows[windows.length - 1];
      return [r.left + r.width / 2, r.bottom];
    })()""")
    click(browser, round(box[0]), round(box[1]) - OK_ABOVE_BOTTOM)


def case_about_window(browser):
    windows_until(browser, [MAIN], "before the about window")
    for opened_by, open_it, closed_by, close_it in (
            ("F1", lambda: browser.key("F1", "F1", 112),
             "Escape", lambda: browser.key("Escape", "Escape", 27)),
            ("a click on ?", lambda: click(browser, *QUESTION_MARK),
             "a click on OK", lambda: click_ok(browser))):
        open_it()
        windows_until(browser, [dict(MAIN, blocked=True), ABOUT], f"after {opened_by}")
        browser.screenshot(os.path.join(shots, f"web-about-{len(closed_by)}.png"))
        close_it()
        windows_until(browser, [MAIN], f"after {closed_by} on the about window")
        print(f"ok: {opened_by} opens the about window over the blocked board, "
              f"{closed_by} closes it")
    board_until(browser, "check", "after-about")


def word_on_board(browser, name):
    """The drags that solve the level on screen, and its word."""
    drags = [tuple(map(int, line.split()))
             for line in board_until(browser, "solve", name).split("\n") if line]
    word = read_board.last.split("the word is ")[1].split()[0]
    return drags, word


def play(browser, drags):
    for x0, y0, x1, y1 in drags:
        browser.drag(x0, y0, x1, y1)
        time.sleep(0.2)


def board_after_feedback(browser, name, seconds):
    """Waits out what feedback is up (seconds of it, from the last drop); the board after it."""
    time.sleep(seconds - 2)
    board_until(browser, "check", f"{name}-after", seconds=10)
    drags, word = word_on_board(browser, f"{name}-after")
    check(not slot_filled(board_until(browser, "look", f"{name}-after"), 0),
          f"{name}: the row of the board after the feedback is not empty")
    return drags, word


def case_try_again_and_end_of_game(browser):
    loaded(browser, origin + "/", "the site")
    case_about_window(browser)
    drags, word = word_on_board(browser, "try-again")
    # The first two letters swapped: a word's letters are all different.
    wrong = [drags[1][:2] + drags[0][2:], drags[0][:2] + drags[1][2:]] + drags[2:]
    play(browser, wrong)
    board_until(browser, "try-again", "try-again-shown", seconds=5)
    drags, again = board_after_feedback(browser, "try-again", FEEDBACK_SECONDS)
    check(again == word, f"after the try-again on {word} the board asks for {again}")
    print(f"ok: a wrong word gets the try-again, then the same level anew ({word})")
    # Levels 1 to 3 have four letters, 4 to 6 five, 7 to 9 six.
    for level in range(1, 10):
        check(len(drags) == 4 + (level - 1) // 3,
              f"level {level} asks for {word}, of {len(drags)} letters")
        play(browser, drags)
        board_until(browser, "feedback", f"level{level}-praise", seconds=5)
        if level < 9:
            drags, word = board_after_feedback(browser, f"level{level}", FEEDBACK_SECONDS)
    print("ok: nine levels solved, each praised and followed by the next")
    # The game's own praise follows the last level's, each for its ten seconds.
    time.sleep(FEEDBACK_SECONDS + 1)
    board_until(browser, "feedback", "end-of-game-praise", seconds=1)
    drags, word = board_after_feedback(browser, "new-game", FEEDBACK_SECONDS - 3)
    check(len(drags) == 4, f"after the whole game the board asks for {word}, not a first level's")
    print(f"ok: the last level is praised twice, then a new game starts at its first level "
          f"({word})")


CASES = [
    # Chromium 156 keeps WebAssembly under --js-flags=--noexpose_wasm; jitless V8 has none.
    ("the page without WebAssembly", ["--js-flags=--jitless"], case_without_wasm),
    ("the page without WebGL", ["--disable-webgl"], case_without_webgl),
    ("the single file, and a site without its .wasm", [], case_single_file_and_missing_wasm),
    ("the site: the about window, a try-again and a whole game", [],
     case_try_again_and_end_of_game),
    # Last: it stops the server.
    ("the site: speech, mouse, touch, viewports, keys, offline, full screen, leaving", [],
     lambda b: (case_site_mouse_touch_keys(b), case_offline(b), case_full_screen_and_leaving(b))),
]

passed = failed = 0
for name, flags, case in CASES:
    start = time.monotonic()
    try:
        with Browser(flags) as browser:
            case(browser)
        passed += 1
        print(f"PASS {name} ({time.monotonic() - start:.1f} s)")
    except Exception as e:  # noqa: BLE001 - every fault of a case is that case's failure
        failed += 1
        print(f"FAIL {name}: {e}")
        traceback.print_exc()
shutil.rmtree(runtime, ignore_errors=True)
print(f"{passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
