# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""WebKitGTK, the engine of Safari (and so of every browser on an iPad), as Debian packages it:
its MiniBrowser driven by WebKitWebDriver (webkit2gtk-driver) over the W3C WebDriver protocol,
on an Xvfb of its own, since the MiniBrowser needs a display. A small client of our own."""
import base64
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time
import urllib.error
import urllib.request

from bidi import EVALUATE, key_value, pointer_actions
from driver import Driver, end_process

MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class WebKit(Driver):
    engine = "WebKitGTK"
    # Xvfb has no touch device: WebDriver's touch actions arrive as a mouse.
    has_touch = False
    resizes = False

    def __init__(self, width=999, height=742):
        self.home = tempfile.mkdtemp(prefix="timparo-webkit-")
        self.xvfb = self.driver = None
        try:
            display = self._xvfb()
            port = free_port()
            env = dict(os.environ, DISPLAY=display, HOME=self.home,
                       XDG_RUNTIME_DIR=self.home, XDG_CACHE_HOME=f"{self.home}/cache",
                       XDG_DATA_HOME=f"{self.home}/data", WEBKIT_DISABLE_COMPOSITING_MODE="1")
            self.driver = subprocess.Popen(["WebKitWebDriver", f"--port={port}"], env=env,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.base = f"http://127.0.0.1:{port}"
            deadline = time.monotonic() + 30
            while True:
                try:
                    self._http("GET", "/status")
                    break
                except (urllib.error.URLError, ConnectionError):
                    if time.monotonic() > deadline:
                        raise RuntimeError("WebKitWebDriver did not start")
                    time.sleep(0.1)
            session = self._http("POST", "/session", {"capabilities": {"alwaysMatch": {
                "pageLoadStrategy": "none",
                "webkitgtk:browserOptions": {"binary": MINIBROWSER,
                                             "args": ["--automation"]}}}})
            self.session = f"/session/{session['sessionId']}"
            self.viewport(width, height)
        except BaseException:
            self.close()
            raise

    def _xvfb(self):
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0",
                                      "1920x1300x24", "-nolisten", "tcp"], pass_fds=(write,),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as answer:
            return ":" + answer.readline().strip()

    def _http(self, method, path, body=None, timeout=120):
        request = urllib.request.Request(
            self.base + path, method=method,
            data=None if body is None else json.dumps(body).encode(),
            headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=timeout) as answer:
                return json.load(answer)["value"]
        except urllib.error.HTTPError as e:
            raise RuntimeError(f"{method} {path}: {e.read().decode(errors='replace')}") from e

    def call(self, method, path, body=None, timeout=120):
        return self._http(method, self.session + path, body, timeout)

    def close(self):
        try:
            if self.driver and hasattr(self, "session"):
                self.call("DELETE", "")
        except (RuntimeError, OSError):
            pass
        for process in (self.driver, self.xvfb):
            if process:
                end_process(process)
        shutil.rmtree(self.home, ignore_errors=True)

    def navigate(self, url):
        self.call("POST", "/url", {"url": url})

    def evaluate(self, expression):
        answer = self.call("POST", "/execute/async", {"script": f"""
            const done = arguments[arguments.length - 1];
            ({EVALUATE})(arguments[0]).then(done, e => done(JSON.stringify({{error: String(e)}})));
            """, "args": [expression]})
        value = json.loads(answer)
        if isinstance(value, dict) and set(value) == {"error"}:
            raise RuntimeError(f"{expression}: {value['error']}")
        return value

    def screenshot(self, path):
        # A screenshot takes well under a second; one that has not come in 30 s never comes (the
        # MiniBrowser's window under Xvfb, now and then on a busy machine): TimeoutError.
        with open(path, "wb") as out:
            out.write(base64.b64decode(self.call("GET", "/screenshot", timeout=30)))
        return path

    def viewport(self, width, height):
        # The window is sized so that its page, inside the MiniBrowser's own bars, has the size.
        self.call("POST", "/window/rect", {"width": width, "height": height})
        for _ in range(3):
            inner = self.evaluate("[window.innerWidth, window.innerHeight]")
            rect = self.call("GET", "/window/rect")
            if inner == [width, height]:
                return
            self.call("POST", "/window/rect", {"width": rect["width"] + width - inner[0],
                                               "height": rect["height"] + height - inner[1]})
            time.sleep(0.3)

    def before_load(self, script):
        raise NotImplementedError("WebDriver runs no script before a page's own")

    def pointer(self, kind, steps):
        self.call("POST", "/actions", {"actions": pointer_actions(kind, steps)})

    def key(self, key, code, key_code):
        value = key_value(key)
        self.call("POST", "/actions", {"actions": [
            {"type": "key", "id": "keyboard",
             "actions": [{"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]}]})
