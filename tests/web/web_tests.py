#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in Debian's headless Chromium, as a pupil and a teacher meet it: served from
127.0.0.1 and opened as one file, its board read off screenshots by the end-to-end board reader,
played with the mouse, a finger and the keys, at the screens schools have; and a browser that
cannot run it, which must say so in words; what a screen reader is given of it, and the about
window's addresses, each opened in a new tab. One Chromium for each group of cases.

    web_tests.py SITE SINGLE_HTML E2E_BOARD SHOT_DIR CREDITED_SITE [ENGINE]

CREDITED_SITE is the game built with two addresses in its about window (web/CMakeLists.txt).
ENGINE is chromium (the default: every case), firefox (Debian's Firefox ESR over WebDriver
BiDi) or webkit (WebKitGTK's MiniBrowser over WebDriver): the cases every engine plays.
"""
import functools
import json
import http.server
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from bidi import Firefox
from driver import run_cases
from devtools import Browser
from webdriver import WebKit
from webserver import Server as SchoolServer

site, single, board_reader, shots = sys.argv[1:5]
site, single, shots = (os.path.abspath(p) for p in (site, single, shots))
credited = os.path.abspath(sys.argv[5])
engine = sys.argv[6] if len(sys.argv) > 6 else "chromium"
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
        if path.startswith("/credited/"):
            return os.path.join(credited, path[len("/credited/"):].split("?")[0])
        if path.startswith("/broken/"):
            path = path[len("/broken"):]
            if ".wasm" in path.split("?")[0]:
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


# The page's texts against the desktop's own windows, glyph by glyph: a letter the page leaves out
# fails (tests/e2e/textreader.cpp), where the board reader looks at the board alone.
text_reader = os.path.join(os.path.dirname(os.path.abspath(board_reader)), "e2e_text")


def texts_until(browser, args, name, seconds=10):
    """Screenshots until the text reader finds the texts as the desktop draws them."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=runtime,
               FONTCONFIG_FILE=os.path.join(runtime, "fonts.conf"))
    deadline = time.monotonic() + seconds
    while True:
        shot = browser.screenshot(os.path.join(shots, f"web-{name}.png"))
        done = subprocess.run([text_reader, args[0], shot, *map(str, args[1:])],
                              capture_output=True, text=True, env=env)
        if done.returncode == 0:
            return done.stdout
        if time.monotonic() > deadline:
            raise Failure(f"{name}: {done.stderr.strip()}")
        time.sleep(0.5)


def filled_zoom(width, height):
    """The zoom of a filled screen: the whole laid-out board fits."""
    return min(width / LAID_OUT[0], height / LAID_OUT[1])


def loaded(browser, url, what):
    browser.navigate(url)
    state = browser.wait_for("document.body && document.body.dataset.state !== 'loading' "
                             "&& document.body.dataset.state", 60)
    check(state == "running", f"{what}: the page is {state!r}: "
          f"{browser.evaluate('document.body.innerText')!r}")


GUIDE_TITLE = "Учителю — Тимпаро"


def guide_opens(browser, url, what):
    """The teachers' guide opens at url, with its title and its section on what to do when the
    game does not start."""
    browser.navigate(url)
    # Some engines' automation answers before the page it was sent to has come.
    opened = browser.wait_for("location.pathname.endsWith('/uchitelyu.html') && "
                              "document.readyState === 'complete'", 20)
    state = browser.evaluate("document.title")
    check(opened and state == GUIDE_TITLE,
          f"{what}: the guide did not open ({browser.evaluate('location.href')}, {state!r})")
    check(browser.evaluate("!!document.getElementById('ne-zapuskaetsya')"),
          f"{what}: the guide has no section on a page that does not start")
    print(f"ok: {what}: «{state}»")


def notice_leads_to_guide(browser, what):
    """A notice of a failed start shows the link to the guide's section on what to do, and the
    link leads there."""
    href = browser.evaluate("(() => { const a = document.getElementById('help');"
                            " return a && !a.hidden && a.offsetHeight > 0 ? a.href : ''; })()")
    check(href.endswith("/uchitelyu.html#ne-zapuskaetsya"),
          f"{what}: the notice's link to the guide is {href!r}")
    guide_opens(browser, href, f"{what}, its link to the guide")
    check(browser.evaluate("location.hash") == "#ne-zapuskaetsya",
          f"{what}: the link did not lead to the section")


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
    browser.pointer("mouse", [("move", *TITLE), ("down",), ("up",)])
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
    texts_until(browser, ("task", 0, 0), "site-task-line")
    print("ok: the task line shows every letter the desktop's does, glyph for glyph")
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


def case_touch_cancelled(browser):
    loaded(browser, origin + "/", "the site for a cancelled touch")
    drags = board_until(browser, "solve", "cancel-before").split("\n")
    x0, y0, x1, y1 = map(int, drags[0].split())
    browser.touch_cancelled(x0, y0, x1, y1)
    board_until(browser, "check", "cancel-cancelled", seconds=5)
    look = board_until(browser, "look", "cancel-cancelled")
    check(not slot_filled(look, 0), "a cancelled touch placed its letter")
    print("ok: a finger's drag that the system cancels over the row sends the letter home")
    solve(browser, "cancel-after", browser.touch_drag)
    print("ok: after it, a level played with a finger: the letters snapped, the praise showed")


def case_viewports(browser):
    for width, height in ((1024, 600), (1366, 768), (1920, 1080), (800, 1280)):
        browser.viewport(width, height)
        zoom = filled_zoom(width, height)
        board_until(browser, "check", f"viewport-{width}x{height}", (width, height), zoom)
        print(f"ok: at {width}x{height} the whole board shows, at zoom {zoom:.3f}")
    if browser.resizes:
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
    # The guide first: the cases after this one go on with the game's page.
    guide_opens(browser, origin + "/uchitelyu.html", "the teachers' guide of the site, offline")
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
    guide_opens(browser, "file://" + os.path.join(os.path.dirname(single), "uchitelyu.html"),
                "the teachers' guide beside the single file")
    check_missing_wasm(browser, "web-missing-wasm.png")


def failure_notice(browser, url, shot=None):
    """Whether the page at url gave up starting, and the notice it shows then."""
    browser.navigate(url)
    failed = browser.wait_for("document.body && document.body.dataset.state === 'failed'", 30)
    text = browser.evaluate("document.getElementById('notice').innerText")
    if shot:
        browser.screenshot(os.path.join(shots, shot))
    return failed, text


def check_missing_wasm(browser, shot=None):
    failed, text = failure_notice(browser, origin + "/broken/", shot)
    check(failed and "timparo.wasm" in text and "не получен" in text,
          f"a site without its .wasm says {text!r}")
    print(f"ok: a site without its .wasm says: {text}")
    notice_leads_to_guide(browser, "a site without its .wasm")


def case_without_wasm(browser):
    failed, text = failure_notice(browser, origin + "/", "web-without-wasm.png")
    check(failed and "WebAssembly" in text and "не может запуститься" in text,
          f"without WebAssembly the page says {text!r}")
    print(f"ok: without WebAssembly the page says: {text}")
    notice_leads_to_guide(browser, "a browser without WebAssembly")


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


# Qt's mirror of the windows for screen readers: hidden elements in the shadow tree Qt draws the
# windows in. The live region the announcer's sentences are said through.
MIRROR = "document.getElementById('qt-shadow-container').shadowRoot"
SAID = "document.getElementById('timparo-said')"
# The colour of each colour word, as the board reader sees it on screen.
COLOUR_WORDS = {"розовый": "#ff00ff", "зелёный": "#009900", "светло-зелёный": "#00ff00",
                "синий": "#0000ff", "оранжевый": "#ff9900", "серый": "#808080",
                "голубой": "#00ffff", "красный": "#ff0000"}
ORDINALS = ["первое", "второе", "третье", "четвёртое", "пятое", "шестое"]
# A letter of the grid as a screen reader reads it.
LETTER = re.compile(r"([А-ЯЁ])\. (%s)" % "|".join(COLOUR_WORDS))


def heard(browser):
    """What Chromium hands a screen reader: the nodes of its accessibility tree it does not
    ignore, each as (role, name, value, description, its text, its live politeness)."""
    nodes = {n["nodeId"]: n for n in browser.send("Accessibility.getFullAXTree")["nodes"]}

    def text(node):
        if node.get("ignored"):
            return ""
        if node["role"].get("value") == "StaticText":
            return node.get("name", {}).get("value", "")
        return "".join(text(nodes[c]) for c in node.get("childIds", []) if c in nodes)

    out = []
    for node in nodes.values():
        if node.get("ignored"):
            continue
        live = [p["value"].get("value") for p in node.get("properties", [])
                if p["name"] == "live"]
        out.append({"role": node["role"].get("value"),
                    "name": node.get("name", {}).get("value", ""),
                    "value": node.get("value", {}).get("value"),
                    "description": node.get("description", {}).get("value", ""),
                    "text": text(node), "live": live[0] if live else None})
    return out


def heard_letters(nodes):
    """The letters a screen reader finds: {(row, place): (letter, colour word)}, from 1. Each is
    read with its colour alone, as the desktop's screen reader says it («Н. синий»); the mirror
    holds them in the grid's reading order."""
    letters = [letter.groups() for letter in (LETTER.fullmatch(node["text"]) for node in nodes
                                              if node["role"] == "generic") if letter]
    return {(i // 6 + 1, i % 6 + 1): letter for i, letter in enumerate(letters)}


def said_sentences(browser):
    return browser.evaluate("window.saidSentences")


def mirror_until(browser, complaint, what, seconds=5):
    """Reads what Chromium hands a screen reader until complaint(nodes) finds nothing wrong with
    it (returns None); the nodes. The page brings its mirror up to date just after a change."""
    deadline = time.monotonic() + seconds
    while True:
        nodes = heard(browser)
        wrong = complaint(nodes)
        if wrong is None:
            return nodes
        check(time.monotonic() < deadline, f"{what}: {wrong}")
        time.sleep(0.2)


def letters_as_on_screen(browser, name):
    """The grid's letters a screen reader finds, each with the colour the screen shows at its
    place, once the mirror holds the board on screen: {(row, place): (letter, colour word)}."""
    on_screen = {}
    for line in board_until(browser, "look", name).split("\n"):
        words = line.split()
        if words[:1] == ["cell"]:
            on_screen[(int(words[1]) + 1, int(words[2]) + 1)] = words[3]

    def complaint(nodes):
        letters = heard_letters(nodes)
        if sorted(letters) != sorted(on_screen):
            return f"the letters a screen reader finds are at {sorted(letters)}"
        # Read as the grid's items, right after its name: a page read from its top reaches
        # them there, not after "?" at its end.
        read = [n for n in nodes if n["role"] in ("generic", "button")]
        after_grid = next((read[i + 1:i + 19] for i, n in enumerate(read) if n["text"] == "Буквы"),
                          [])
        if not all(LETTER.fullmatch(n["text"]) for n in after_grid) or len(after_grid) < 18:
            return f"after «Буквы» come {[n['text'] for n in after_grid]}"
        for place, (letter, colour) in letters.items():
            if COLOUR_WORDS.get(colour) != on_screen[place]:
                return f"{letter} at {place} is said {colour}, the screen shows {on_screen[place]}"
        return None

    return heard_letters(mirror_until(browser, complaint, name))


def windows_heard(nodes):
    """The answer row's windows as a screen reader reads them, in order."""
    return [n["text"] for n in nodes if n["role"] == "generic" and
            (n["text"] == "пустое окошко" or n["text"].endswith(", в окошке"))]


# The about window's sayings, as the program holds them.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "about",
                       "sayings.cpp"), encoding="utf-8") as f:
    SAYINGS = re.findall(r'QStringLiteral\("(.*)"\)', f.read())


def mirrored_saying(browser):
    """The saying the mirror of the about window holds for a screen reader to read, or None."""
    return browser.evaluate(f"""(() => {{
        const sayings = {json.dumps(SAYINGS)};
        const e = [...{MIRROR}.querySelectorAll('.qt-window-a11y-container > *')].find(
            e => e.getAttribute('aria-hidden') !== 'true' && sayings.includes(e.textContent));
        return e ? e.textContent : null; }})()""")


def about_window_said(browser, what):
    """As the about window opens, the live region says it as the desktop's screen reader does:
    its name, title and credits, and the saying it shows, whole, which its mirror holds too; the
    sentence."""
    opening = "О программе. Тренажёр «Тимпаро», версия 1.0. Программа: "
    deadline = time.monotonic() + 10
    while not (said := browser.evaluate(f"{SAID}.textContent")).startswith(opening):
        check(time.monotonic() < deadline, f"{what}: the about window is said as {said!r}")
        time.sleep(0.2)
    saying = next((s for s in SAYINGS if said.endswith(". " + s)), None)
    check(" Графика: " in said and saying,
          f"{what}: the about window is said as {said!r}, without its credits or a whole saying")
    deadline = time.monotonic() + 5
    while (mirrored := mirrored_saying(browser)) != saying:
        check(time.monotonic() < deadline,
              f"{what}: the mirror holds the saying {mirrored!r}, the window says {saying!r}")
        time.sleep(0.2)
    return said


def case_screen_reader(browser):
    loaded(browser, origin + "/", "the site for a screen reader")
    # Every sentence put into the live region, as a screen reader in the browser is told of it.
    browser.evaluate(f"""window.saidSentences = [];
        new MutationObserver(changes => changes.forEach(c => c.addedNodes.forEach(
            n => window.saidSentences.push(n.textContent)))).observe({SAID},
            {{childList: true}}); true""")
    check(browser.wait_for(f"{MIRROR}.querySelectorAll('.qt-window-a11y-container > *')"
                           ".length > 20", 20),
          "Qt's mirror for screen readers did not come on")
    # Nothing of it shows: the board is the desktop's, to the pixel the reader compares.
    board_until(browser, "check", "reader")
    look = board_until(browser, "look", "reader-look")
    nodes = heard(browser)
    check(not any("Enable Screen Reader" in n["text"] for n in nodes),
          "Qt's own «Enable Screen Reader» button is still there to press")
    tasks = [n["value"] for n in nodes if n["role"] == "textbox" and n["value"]]
    check(len(tasks) == 1 and tasks[0].startswith("1. Собери слово из букв ")
          and tasks[0].endswith(" цвета"), f"the task line a screen reader finds: {tasks}")
    task = tasks[0]
    print(f"ok: a screen reader finds the task line: {task}")

    # The grid and its letters, each with the colour the screen shows at its place.
    texts = [n["text"] for n in nodes if n["role"] == "generic"]
    check("Буквы" in texts and "Окошки для слова" in texts, "the grid or the row is not there")
    letters = letters_as_on_screen(browser, "reader-look")
    check(sorted(letters) == [(r, c) for r in range(1, 4) for c in range(1, 7)],
          f"the letters a screen reader finds are at {sorted(letters)}")
    slots = [line for line in look.split("\n") if line.startswith("slot ")]
    check(texts.count("пустое окошко") == len(slots),
          f"{texts.count('пустое окошко')} empty windows said, {len(slots)} on screen")
    print("ok: the board with the mirror on is the desktop's; a screen reader finds the grid "
          "«Буквы», its 18 letters in the grid's order, each read with the colour the screen "
          f"shows, and the {len(slots)} empty windows of the answer row")

    # The task is said by itself once the window is up, through the live region.
    check(browser.wait_for(f"{SAID}.textContent.startsWith({json.dumps(task + '.')})", 10),
          f"the task was not said: {browser.evaluate(SAID + '.textContent')!r}")
    regions = [n for n in heard(browser) if n["live"] == "assertive"]
    check(len(regions) == 1 and regions[0]["text"].startswith(task),
          f"the page's live regions: {regions}")
    rect = browser.evaluate(f"(r => [r.width, r.height])({SAID}.getBoundingClientRect())")
    check(rect[0] <= 1 and rect[1] <= 1, f"the live region takes {rect} on screen")
    # Said, and gone: no sentence stays in the mirror as text of the page.
    check(not browser.evaluate(f"""[...{MIRROR}.querySelectorAll('.qt-window-a11y-container > *')]
        .some(e => e.getAttribute('aria-hidden') !== 'true' &&
                   e.textContent === {json.dumps(task + '.')})"""),
          "the task's sentence stays in the mirror as text of the page")
    print(f"ok: the task is said through an assertive live region: {regions[0]['text']}")
    # Said once: not again as the page's window first comes to the front, two seconds after the
    # board, as a desktop window that was not yet in front says it.
    browser.evaluate("window.saidSentences = []")
    time.sleep(3)
    check(said_sentences(browser) == [],
          f"after the task the page said {said_sentences(browser)} by itself")
    print("ok: the first task is said once")

    # The cursor shown on the first letter and placing it, then moved onto the second and placing
    # that: each move of the cursor said as the desktop's screen reader says the letter that
    # takes the focus, each placement with the row so far. Tab (to the next letter of the task's
    # colour, below) must not take the keys from the game into the mirror's elements.
    (first, first_colour), (second, second_colour) = letters[(1, 1)], letters[(1, 2)]
    expected = [f"{first}. {first_colour}", f"Окошки: {first}.",
                f"{second}. {second_colour}", f"Окошки: {first}, {second}."]
    browser.evaluate("window.saidSentences = []")
    browser.key(" ", "Space", 32)
    browser.key(" ", "Space", 32)
    browser.key("ArrowRight", "ArrowRight", 39)
    browser.key(" ", "Space", 32)
    check(browser.wait_for(f"window.saidSentences.length >= {len(expected)}", 5) and
          said_sentences(browser) == expected, f"the keys said {said_sentences(browser)}")
    look = board_until(browser, "look", "reader-placed")
    check(slot_filled(look, 0) and slot_filled(look, 1) and not slot_filled(look, 2),
          f"the row on screen is not as said:\n{look}")
    print(f"ok: each move of the cursor and each placement is said as the row shows it: "
          f"{' / '.join(expected)}")
    # What a screen reader reads of the page is the board as it is now: the row's first two
    # windows name their letters, and the grid holds the other sixteen, without the two placed.
    in_row = [f"{first}. {first_colour}, в окошке", f"{second}. {second_colour}, в окошке"] + \
        ["пустое окошко"] * (len(slots) - 2)

    def complaint(nodes):
        grid = [letter for letter, _colour in heard_letters(nodes).values()]
        if windows_heard(nodes) != in_row:
            return f"the row's windows are read as {windows_heard(nodes)}"
        if len(grid) != 16 or first in grid or second in grid:
            return f"the grid is read as {grid}"
        return None
    mirror_until(browser, complaint, "after two placements")
    print(f"ok: the page's text, as a screen reader reads it, has the row's windows "
          f"{' / '.join(in_row)} and the grid's 16 letters left")

    # Back onto a placed letter: it is said as lying in a window.
    browser.evaluate("window.saidSentences = []")
    browser.key("ArrowLeft", "ArrowLeft", 37)
    check(browser.wait_for("window.saidSentences.length >= 1", 5) and
          said_sentences(browser) == [f"{first}. {first_colour}, в окошке"],
          f"the cursor back on the placed letter said {said_sentences(browser)}")
    browser.key("ArrowRight", "ArrowRight", 39)
    check(browser.wait_for("window.saidSentences.length >= 2", 5), "ArrowRight said nothing")

    # The same sentence twice running is said twice: the grid's edge, upwards from the top row.
    browser.evaluate("window.saidSentences = []")
    browser.key("ArrowUp", "ArrowUp", 38)
    browser.key("ArrowUp", "ArrowUp", 38)
    check(browser.wait_for("window.saidSentences.length >= 2", 5) and
          said_sentences(browser) == ["Край", "Край"],
          f"two arrows at the edge said {said_sentences(browser)}")
    print("ok: the grid's edge twice running is said twice")

    # F1 opens the about window over the board: it is said whole, once, and nothing else with
    # it (the button the focus lands on is not said before or after it, cutting it short).
    browser.evaluate("window.saidSentences = []")
    browser.key("F1", "F1", 112)
    deadline = time.monotonic() + 10
    while not (next_saying := mirror_rect(browser, "e => e.textContent === 'Следующая мысль'")):
        check(time.monotonic() < deadline, "F1 opened no about window")
        time.sleep(0.3)
    opening = about_window_said(browser, "F1")
    time.sleep(1)
    check(said_sentences(browser) == [opening],
          f"as the about window opened the page said {said_sentences(browser)}")
    print(f"ok: the about window is said as it opens: {opening}")
    # Paging says the sayings, and the mirror follows them.
    browser.evaluate("window.saidSentences = []")
    browser.click(*next_saying)
    browser.click(*next_saying)
    # The button is said as the click gives it the focus, then each new saying.
    check(browser.wait_for("window.saidSentences.length >= 3", 5), "paging said too little")
    said = said_sentences(browser)
    sayings = said[1:]
    check(len(said) == 3 and said[0] == "Следующая мысль" and sayings[0] != sayings[1] and
          all(s in SAYINGS for s in sayings), f"paging said {said}")
    deadline = time.monotonic() + 5
    while (mirrored := mirrored_saying(browser)) != sayings[1]:
        check(time.monotonic() < deadline,
              f"paged to {sayings[1]!r}, the mirror holds {mirrored!r}")
        time.sleep(0.2)
    print(f"ok: each saying paged to is said, and the mirror holds it: {sayings[0]}")
    # Back on the board, the letter under the cursor is said again.
    browser.evaluate("window.saidSentences = []")
    browser.key("Escape", "Escape", 27)
    check(browser.wait_for("window.saidSentences.length >= 1", 5) and
          said_sentences(browser) == [f"{second}. {second_colour}, в окошке"],
          f"back on the board {said_sentences(browser)} was said")

    # The row filled up by Tab to the task's letters, whatever word it makes: the rest of the
    # moves and placements, the last placement told by the feedback itself, which says what was
    # built, and the next board's task, which the mirror's task line shows by then too.
    browser.evaluate("window.saidSentences = []")
    for _ in range(len(slots) - 2):
        browser.key("Tab", "Tab", 9)
        browser.key(" ", "Space", 32)
    # A move for each letter left, a placement for each but the last, the feedback and the task.
    count = 2 * (len(slots) - 2) + 1
    check(browser.wait_for(f"window.saidSentences.length >= {count}", FEEDBACK_SECONDS + 5),
          f"a full row said {said_sentences(browser)}")
    sentences = said_sentences(browser)
    check(len(sentences) == count, f"a full row said {sentences}")
    feedback, next_task = sentences[-2:]
    moves, placements = sentences[:-2:2], sentences[1:-2:2]
    built = [first, second] + [m[0] for m in moves]
    check(re.fullmatch(r"(Неправильно, попробуй еще раз\. %s|(Правильно|Молодец|Верно)! %s)\."
                       % (", ".join(built), "".join(built).capitalize()), feedback),
          f"the feedback said {feedback!r} for {built}")
    colour = {"синего": "синий", "серого": "серый", "красного": "красный"}[task.split()[-2]]
    check(all(re.fullmatch(r"[А-ЯЁ]\. %s" % colour, m) for m in moves),
          f"Tab reached letters not of the task's colour: {moves}")
    check(all(p == "Окошки: %s." % ", ".join(built[:i + 3]) for i, p in enumerate(placements)),
          f"the row filled up said {sentences}")
    tasks = [n["value"] for n in heard(browser) if n["role"] == "textbox" and n["value"]]
    check(len(tasks) == 1 and next_task.startswith(tasks[0] + "."),
          f"the next task said {next_task!r}, the task line is {tasks}")
    print(f"ok: the full row said, then «{feedback}» and the next task: {next_task}")
    # The next board as the screen shows it: its eighteen letters, each with its colour, and
    # none of the board before; its windows empty.
    letters_as_on_screen(browser, "reader-next")
    slots = [line for line in board_until(browser, "look", "reader-next").split("\n")
             if line.startswith("slot ")]
    check(windows_heard(heard(browser)) == ["пустое окошко"] * len(slots),
          f"the next board's windows are read as {windows_heard(heard(browser))}")
    print("ok: the next board's letters are found each with the colour the screen shows, "
          "its windows empty")


# The addresses the credited build's about window shows (web/CMakeLists.txt).
ADDRESSES = ["https://timparo.example.net/?a=1;b=2#top", "https://школа.рф"]


# The page's hint, where a screen reader still holds the keys: it names the keys to pass them on.
HINT = re.compile(r"^Стрелки не доходят до игры\. .*Orca вместе с A\..*NVDA вместе с пробелом\.$")


def hints(browser):
    return [s for s in said_sentences(browser) if HINT.match(s)]


def quiet_for(browser, seconds, what):
    """Nothing hinted within the seconds: the hint waits half a second after what sets it off."""
    time.sleep(seconds)
    check(hints(browser) == [], f"{what}: the page said {hints(browser)}")


def reader_visit(browser):
    """The page freshly opened, its keys handed to the game, every sentence it says recorded."""
    loaded(browser, origin + "/", "the site with a screen reader's keys")
    # The page as the window in front, which a headless browser's is not by itself.
    browser.send("Emulation.setFocusEmulationEnabled", enabled=True)
    browser.evaluate(f"""window.saidSentences = [];
        new MutationObserver(changes => changes.forEach(c => c.addedNodes.forEach(
            n => window.saidSentences.push(n.textContent)))).observe({SAID},
            {{childList: true}}); true""")
    check(browser.wait_for("window.saidSentences.some(s => s.startsWith('1. Собери'))", 20),
          f"the task was not said: {said_sentences(browser)}")
    check(browser.evaluate(f"{FIELD} === document.activeElement"),
          "the game's key field does not have the focus")


# The game's key field, and the full-screen button, which a screen reader's caret reaches next.
FIELD = "document.querySelector('input[aria-label=\"Буквы\"]')"
BUTTON = "document.getElementById('fullscreen')"


def case_reader_holds_keys(browser):
    """Where a screen reader holds the keys, its caret takes the focus or the selection off the
    game's key field onto the page: the page says once how to pass the keys on; its own move of
    the focus and a press of the mouse do not set it off (nor does another window, which a
    headless browser cannot show: web_orca_* go to the address bar and back)."""
    reader_visit(browser)
    quiet_for(browser, 2, "after the page's own move of the focus as the board came")
    # The page moves it again as the window's focus comes back to the page.
    browser.evaluate("window.dispatchEvent(new Event('focus')); true")
    quiet_for(browser, 1.5, "after the page's own move of the focus as the window came back")
    check(browser.evaluate(f"{FIELD} === document.activeElement"),
          "the game's key field did not take the focus back with the window")
    print("ok: the page's own moves of the focus, as the board comes and as the window comes "
          "back, hint nothing")

    # The full-screen button pressed with the mouse takes the focus.
    check(browser.evaluate(f"!{BUTTON}.hidden"), "the full-screen button does not show")
    x, y = browser.evaluate(f"(r => [r.x + r.width / 2, r.y + r.height / 2])"
                            f"({BUTTON}.getBoundingClientRect())")
    browser.click(x, y)
    check(browser.wait_for(f"{BUTTON} === document.activeElement", 5),
          "the mouse's press left the focus off the full-screen button")
    quiet_for(browser, 1.5, "after the mouse pressed the full-screen button")
    browser.evaluate("document.fullscreenElement ? document.exitFullscreen().then(() => true)"
                     " : true")
    time.sleep(1.2)
    print("ok: the mouse's press on the full-screen button, which takes the focus, hints nothing")

    # A reader's caret onto the page's text: the focus off everything, the selection in the text.
    browser.evaluate(f"""document.activeElement.blur();
        getSelection().collapse({SAID}.firstChild.firstChild, 1); true""")
    check(browser.wait_for(f"window.saidSentences.some(s => /^Стрелки/.test(s))", 3),
          f"the reader's caret on the page's text hinted nothing: {said_sentences(browser)}")
    check(len(hints(browser)) == 1, f"the page hinted: {hints(browser)}")
    print(f"ok: a reader's caret on the page's text hints, once: {hints(browser)[0]}")

    # Again, onto the full-screen button: not said again.
    browser.evaluate(f"{BUTTON}.focus(); true")
    time.sleep(1.5)
    check(len(hints(browser)) == 1, f"the hint was said again: {hints(browser)}")
    print("ok: the reader's caret onto the full-screen button after that hints nothing more")

    # The keys passed on, an arrow where the caret left the focus goes to the game, and the
    # focus with it.
    browser.evaluate("window.saidSentences = []")
    browser.key("ArrowRight", "ArrowRight", 39)
    check(browser.wait_for("window.saidSentences.length >= 1", 5) and
          re.fullmatch(r"[А-ЯЁ]\. [а-яё-]+", said_sentences(browser)[0]),
          f"the arrow on the full-screen button said {said_sentences(browser)}")
    check(browser.evaluate(f"{FIELD} === document.activeElement"),
          "the arrow left the focus off the game's key field")
    print(f"ok: an arrow on the full-screen button goes to the game: {said_sentences(browser)}")

    # A fresh visit: the reader's caret straight onto the button, with no selection, hints too.
    reader_visit(browser)
    time.sleep(1)
    browser.evaluate(f"{BUTTON}.focus(); true")
    check(browser.wait_for(f"window.saidSentences.some(s => /^Стрелки/.test(s))", 3),
          f"the reader's caret on the full-screen button hinted nothing: "
          f"{said_sentences(browser)}")
    print("ok: on a new visit, the reader's caret onto the full-screen button hints, once more")


def mirror_rect(browser, selector_js):
    """The middle of a mirrored control on the page, or None: the mirror lies under the
    control it stands for."""
    return browser.evaluate(f"""(() => {{
        const e = [...{MIRROR}.querySelectorAll('.qt-window-a11y-container > *')].find(
            e => e.getAttribute('aria-hidden') !== 'true' && ({selector_js})(e));
        if (!e) return null;
        const box = e.parentElement.getBoundingClientRect();
        return [box.left + parseFloat(e.style.left) + parseFloat(e.style.width) / 2,
                box.top + parseFloat(e.style.top) + parseFloat(e.style.height) / 2];
    }})()""")


def top_window(browser):
    """The box of the window in front, its frame and title bar included: x, y, width, height."""
    return browser.evaluate("""(() => {
      const windows = [];
      const walk = root => root.querySelectorAll('*').forEach(e => {
        if (e.shadowRoot) walk(e.shadowRoot);
        if (e.classList.contains('qt-window')) windows.push(e.getBoundingClientRect());
      });
      walk(document);
      const r = windows[windows.length - 1];
      return [r.left, r.top, r.width, r.height].map(Math.round);
    })()""")


def click_ok(browser):
    x, y, width, height = top_window(browser)
    browser.click(x + width // 2, y + height - OK_ABOVE_BOTTOM)


def case_about_window(browser):
    windows_until(browser, [MAIN], "before the about window")
    for opened_by, open_it, closed_by, close_it in (
            ("F1", lambda: browser.key("F1", "F1", 112),
             "Escape", lambda: browser.key("Escape", "Escape", 27)),
            ("a click on ?", lambda: browser.click(*QUESTION_MARK),
             "a click on OK", lambda: click_ok(browser))):
        open_it()
        windows_until(browser, [dict(MAIN, blocked=True), ABOUT], f"after {opened_by}")
        # Said as it opens, the saying whole, for a screen reader whose focus Qt's mirror
        # never moves into the window.
        about_window_said(browser, opened_by)
        texts_until(browser, ("about", *top_window(browser)), f"about-{len(closed_by)}")
        # Qt's mirror lays a text field over each line of the window: none may show the corner a
        # mouse resizes it by, which a pupil would see beside the lines.
        fields, corners = browser.evaluate(
            f"(() => {{ const f = [...{MIRROR}.querySelectorAll('textarea')];"
            " return [f.length, f.filter(t => getComputedStyle(t).resize !== 'none').length]; })()")
        check(fields > 0 and corners == 0,
              f"after {opened_by}, {corners} of the mirror's {fields} text fields show a corner")
        close_it()
        windows_until(browser, [MAIN], f"after {closed_by} on the about window")
        print(f"ok: {opened_by} opens the about window over the blocked board, its labels "
              f"and saying glyph for glyph the desktop's, {closed_by} closes it")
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


def case_about_links(browser):
    browser.before_load("window.opened = []; window.open = (url, target) => {"
                        " window.opened.push([String(url), target]); return null; };")
    loaded(browser, origin + "/credited/", "the credited site")
    board_until(browser, "check", "credited")
    page = browser.evaluate("location.href")
    deadline = time.monotonic() + 20
    while not (question := mirror_rect(browser, "e => e.textContent === 'О программе'")):
        check(time.monotonic() < deadline, "«?» is not in the mirror")
        time.sleep(0.3)
    browser.click(*question)
    links = []
    deadline = time.monotonic() + 20
    while len(links) < 2:
        check(time.monotonic() < deadline, "the about window showed no addresses")
        time.sleep(0.3)
        links = [mirror_rect(browser, f"e => e.textContent === {json.dumps(a)}")
                 for a in ADDRESSES]
        links = [link for link in links if link]
    browser.screenshot(os.path.join(shots, "web-about-links.png"))
    for i, link in enumerate(links):
        browser.click(*link)
        check(browser.wait_for(f"window.opened.length === {i + 1}", 5),
              f"a click on {ADDRESSES[i]} opened {browser.evaluate('window.opened')}")
    opened = browser.evaluate("window.opened")
    check(opened == [[address, "_blank"] for address in ADDRESSES],
          f"the addresses opened {opened}")
    check(browser.evaluate("location.href") == page and
          browser.evaluate("document.body.dataset.state") == "running",
          "the game's page did not stay")
    print(f"ok: a click on each address of the about window opens it in a new tab: {opened}")
    browser.key("Escape", "Escape", 27)
    board_until(browser, "check", "credited-after-links")
    print("ok: the game's page stays: the about window closes onto the board")


def case_engine_site(browser):
    """What every engine must play: the board, a level by mouse (and by finger where the
    engine's automation has one), the about window, keys, the screens schools have, offline."""
    name = browser.engine.lower()
    loaded(browser, origin + "/", f"the site in {browser.engine}")
    look = board_until(browser, "check", f"{name}-level1") and board_until(browser, "look", name)
    solve(browser, f"{name}-mouse", browser.drag)
    print(f"ok: in {browser.engine} the board is the desktop's; a level played with the mouse: "
          "the letters snapped, the praise showed")
    look = next_level(browser, f"{name}-mouse", look)
    print("ok: the next level came")
    if browser.has_touch:
        solve(browser, f"{name}-touch", browser.touch_drag)
        print("ok: a level played with a finger: the letters snapped, the praise showed")
        look = next_level(browser, f"{name}-touch", look)
    case_about_window(browser)
    for width, height in ((1024, 600), (800, 1280)):
        zoom = filled_zoom(width, height)
        if browser.resizes:
            browser.viewport(width, height)
            board_until(browser, "check", f"{name}-{width}x{height}", (width, height), zoom)
        else:
            # A window of its own for each size. Its screenshots may hang in WebKit's automation
            # on a busy machine, whatever the page does: one more window is tried then.
            for attempt in (1, 2):
                try:
                    with type(browser)(width, height) as other:
                        loaded(other, origin + "/", f"the site at {width}x{height}")
                        board_until(other, "check", f"{name}-{width}x{height}", (width, height),
                                    zoom)
                    break
                except TimeoutError:
                    if attempt == 2:
                        raise
                    print(f"note: {browser.engine}'s screenshot at {width}x{height} hung; "
                          "a new window is tried")
        print(f"ok: at {width}x{height} the whole board shows, at zoom {zoom:.3f}")
    browser.viewport(*LAID_OUT)
    browser.key(" ", "Space", 32)
    browser.key(" ", "Space", 32)
    deadline = time.monotonic() + 10
    while not slot_filled(look, 0):
        check(time.monotonic() < deadline, "Space placed no letter")
        time.sleep(0.3)
        look = board_until(browser, "look", f"{name}-keys")
    print("ok: keys place letters")


def case_engine_offline(browser):
    school = SchoolServer(site)
    try:
        loaded(browser, school.origin + "/", f"the site in {browser.engine}")
        check(browser.wait_for("navigator.serviceWorker.ready.then(r => !!r.active)", 30),
              "no service worker is active")
        browser.wait_for("caches.keys().then(k => k.length > 0)", 30)
    finally:
        school.close()
    loaded(browser, school.origin + "/", "the site offline")
    board_until(browser, "check", f"{browser.engine.lower()}-offline")
    print(f"ok: in {browser.engine}, with the server gone, the page plays from the service "
          "worker")
    guide_opens(browser, school.origin + "/uchitelyu.html",
                f"in {browser.engine} the teachers' guide of the site, offline")


def case_engine_messages(browser):
    loaded(browser, "file://" + single, "the single file")
    board_until(browser, "check", f"{browser.engine.lower()}-single-file")
    print(f"ok: in {browser.engine} the single file opens from file:// and shows the board")
    guide_opens(browser, "file://" + os.path.join(os.path.dirname(single), "uchitelyu.html"),
                f"in {browser.engine} the teachers' guide beside the single file")
    check_missing_wasm(browser)


ENGINE_CASES = {
    "firefox": (Firefox, [
        ("the site in Firefox: board, mouse, touch, about window, keys, screens", {},
         case_engine_site),
        ("the site in Firefox, offline", {}, case_engine_offline),
        ("the single file and a site without its .wasm in Firefox", {}, case_engine_messages),
        ("the page in Firefox without WebAssembly",
         {"preferences": {"javascript.options.wasm": False}}, case_without_wasm),
    ]),
    "webkit": (WebKit, [
        ("the site in WebKitGTK: board, mouse, about window, keys, screens", {},
         case_engine_site),
        ("the site in WebKitGTK, offline", {}, case_engine_offline),
        ("the single file and a site without its .wasm in WebKitGTK", {}, case_engine_messages),
    ]),
}


CASES = [
    # Chromium 156 keeps WebAssembly under --js-flags=--noexpose_wasm; jitless V8 has none.
    ("the page without WebAssembly", ["--js-flags=--jitless"], case_without_wasm),
    ("the page without WebGL", ["--disable-webgl"], case_without_webgl),
    ("the single file, and a site without its .wasm", [], case_single_file_and_missing_wasm),
    ("the site: the about window, a try-again and a whole game", [],
     case_try_again_and_end_of_game),
    ("the page for a screen reader: the task, the letters, what is said", [],
     case_screen_reader),
    ("a screen reader that holds the keys: the hint, once, and the keys after it", [],
     case_reader_holds_keys),
    ("the about window's addresses, each in a new tab", [], case_about_links),
    ("a finger's drag cancelled by the system, and the finger's next drags", [],
     case_touch_cancelled),
    # Last: it stops the server.
    ("the site: speech, mouse, touch, viewports, keys, offline, full screen, leaving", [],
     lambda b: (case_site_mouse_touch_keys(b), case_offline(b), case_full_screen_and_leaving(b))),
]

if engine == "chromium":
    opened, cases = Browser, [(name, {"extra_flags": flags}, case) for name, flags, case in CASES]
else:
    opened, cases = ENGINE_CASES[engine]
failed = run_cases([(name, functools.partial(opened, **options), case)
                    for name, options, case in cases])
shutil.rmtree(runtime, ignore_errors=True)
sys.exit(1 if failed else 0)
