# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the page's tests ask of a browser, whichever engine it is: Chromium over DevTools
(devtools.py), Firefox over WebDriver BiDi (bidi.py) or WebKitGTK over WebDriver (webdriver.py).
Each engine gives the few primitives below; the drags and the waiting are made of them here."""
import os
import shutil
import subprocess
import time
import traceback


class Driver:
    """One browser with one page, closed at the end of a `with`."""

    # The engine's name, as the tests print it.
    engine = ""
    # Whether a finger's touch reaches the page as one (WebKitGTK under Xvfb has no touch
    # device: its touch arrives as a mouse).
    has_touch = True
    # Whether its page can be made smaller while it runs (WebKitGTK's screenshots stop once its
    # window shrinks under Xvfb, which has no window manager: it gets a new window instead).
    resizes = True

    # ---- What each engine gives --------------------------------------------------------------
    def navigate(self, url):
        raise NotImplementedError

    def evaluate(self, expression):
        """The value of a JavaScript expression (or statements) in the page, awaited."""
        raise NotImplementedError

    def screenshot(self, path):
        raise NotImplementedError

    def viewport(self, width, height):
        raise NotImplementedError

    def before_load(self, script):
        """Runs the script in every page before the page's own scripts."""
        raise NotImplementedError

    def pointer(self, kind, steps):
        """A pointer ("mouse" or "touch") through steps of ("move", x, y), ("down",) and
        ("up",)."""
        raise NotImplementedError

    def key(self, key, code, key_code):
        raise NotImplementedError

    def close(self):
        raise NotImplementedError

    # ---- Made of them --------------------------------------------------------------------
    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def wait_for(self, expression, seconds=60):
        """Waits until the expression is true in the page; returns its last value."""
        deadline = time.monotonic() + seconds
        value = None
        while time.monotonic() < deadline:
            try:
                value = self.evaluate(expression)
            except RuntimeError:
                value = None
            if value:
                return value
            time.sleep(0.1)
        return value

    @staticmethod
    def _path(x0, y0, x1, y1, steps):
        return [("move", x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps)
                for i in range(1, steps + 1)]

    def click(self, x, y):
        self.pointer("mouse", [("move", x, y), ("down",), ("up",)])

    def drag(self, x0, y0, x1, y1, steps=8):
        """A drag with the mouse, pressed at the one point and let go at the other."""
        self.pointer("mouse", [("move", x0, y0), ("down",), *self._path(x0, y0, x1, y1, steps),
                               ("up",)])

    def touch_drag(self, x0, y0, x1, y1, steps=8):
        """The same drag with a finger."""
        self.pointer("touch", [("move", x0, y0), ("down",), *self._path(x0, y0, x1, y1, steps),
                               ("up",)])


def end_process(process):
    """Ends a process the test started, by its own handle: asked first, then made to."""
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class SocketDriver(Driver):
    """A browser in a process of its own with a throwaway profile, driven over one WebSocket
    (Chromium's DevTools, Firefox's WebDriver BiDi); each engine sets `process`, `profile` and
    `socket` as it starts."""

    def close(self):
        try:
            self.socket.close()
        finally:
            end_process(self.process)
            shutil.rmtree(self.profile, ignore_errors=True)


def run_cases(cases):
    """Runs each case of (name, start, case) in a browser of its own, made by start() and
    closed after it, and prints how it went; TIMPARO_WEB_ONLY=WORDS runs only the cases whose
    name holds them, while working on one. Returns how many failed."""
    only = os.environ.get("TIMPARO_WEB_ONLY", "")
    passed = failed = 0
    for name, start_browser, case in cases:
        if only not in name:
            continue
        start = time.monotonic()
        try:
            with start_browser() as browser:
                case(browser)
            passed += 1
            print(f"PASS {name} ({time.monotonic() - start:.1f} s)")
        except Exception as e:  # noqa: BLE001 - every fault of a case is that case's failure
            failed += 1
            print(f"FAIL {name}: {e}")
            traceback.print_exc()
    print(f"{passed} passed, {failed} failed")
    return failed
