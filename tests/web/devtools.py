# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Debian's Chromium, headless, driven over its DevTools protocol: a small client of our own on
python3-websocket, so that the tests need nothing from outside Debian and download no browser."""
import base64
import json
import re
import subprocess
import tempfile
import time
import urllib.request
import zlib

import websocket

from driver import SocketDriver

# Chromium runs as root here only without its sandbox; the rest keeps it from reaching out to
# anything but the pages it is given.
FLAGS = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--no-default-browser-check", "--disable-default-apps", "--mute-audio",
         "--remote-debugging-port=0", "--remote-allow-origins=*"]


class Browser(SocketDriver):
    """One Chromium with one page. Events that arrive while waiting for an answer are kept."""

    engine = "Chromium"

    def __init__(self, extra_flags=(), width=999, height=742):
        self.profile = tempfile.mkdtemp(prefix="timparo-chromium-")
        self.process = subprocess.Popen(
            ["chromium", *FLAGS, f"--user-data-dir={self.profile}",
             f"--window-size={width},{height}", *extra_flags, "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        port = self._port()
        page = self._page_socket(port)
        self.socket = websocket.create_connection(page, timeout=60, suppress_origin=True)
        self.next_id = 0
        self.events = []
        # How a "leave the page?" question is answered: leave, unless a test says otherwise.
        self.leave_when_asked = True
        for domain in ("Page", "Runtime", "Network"):
            self.send(f"{domain}.enable")
        self.viewport(width, height)

    def _port(self):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            line = self.process.stderr.readline()
            if not line and self.process.poll() is not None:
                break
            found = re.search(r"DevTools listening on ws://127\.0\.0\.1:(\d+)/", line)
            if found:
                return int(found.group(1))
        raise RuntimeError("Chromium did not start its DevTools server")

    @staticmethod
    def _page_socket(port):
        for _ in range(100):
            with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list") as answer:
                pages = [t for t in json.load(answer) if t["type"] == "page"]
            if pages:
                return pages[0]["webSocketDebuggerUrl"]
            time.sleep(0.1)
        raise RuntimeError("Chromium shows no page")

    def _post(self, method, params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        return self.next_id

    def _keep(self, message):
        """Keeps an event; answers the page's "leave the page?", which holds up navigation."""
        if "method" not in message:
            return
        self.events.append(message)
        if (message["method"] == "Page.javascriptDialogOpening"
                and message["params"]["type"] == "beforeunload"):
            self._post("Page.handleJavaScriptDialog", {"accept": self.leave_when_asked})

    def send(self, method, **params):
        mine = self._post(method, params)
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == mine:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            self._keep(message)

    def poll_events(self, seconds):
        """Reads the events that come within the given time."""
        self.socket.settimeout(seconds)
        try:
            while True:
                self._keep(json.loads(self.socket.recv()))
        except websocket.WebSocketTimeoutException:
            pass
        finally:
            self.socket.settimeout(60)

    def viewport(self, width, height):
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=1, mobile=False)

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def before_load(self, script):
        """Runs the script in every page before the page's own scripts."""
        self.send("Page.addScriptToEvaluateOnNewDocument", source=script)

    def navigate(self, url):
        self.send("Page.navigate", url=url)

    def screenshot(self, path):
        data = self.send("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))
        return path

    def mouse(self, kind, x, y, buttons=0):
        self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                  buttons=buttons, clickCount=1 if kind != "mouseMoved" else 0)

    def pointer(self, kind, steps):
        x = y = 0
        down = False
        for step in steps:
            if step[0] == "move":
                x, y = step[1], step[2]
            else:
                down = step[0] == "down"
            if kind == "mouse":
                self.mouse({"move": "mouseMoved", "down": "mousePressed",
                            "up": "mouseReleased"}[step[0]], x, y, 1 if down else 0)
            elif step[0] == "up":
                self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
            elif down:
                self.send("Input.dispatchTouchEvent",
                          type="touchStart" if step[0] == "down" else "touchMove",
                          touchPoints=[{"x": x, "y": y}])

    def touch_cancelled(self, x0, y0, x1, y1, steps=12):
        """A finger's drag that the system takes back at its end, as a tablet does for a
        gesture of its own: no release comes."""
        self.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x0, "y": y0}])
        for i in range(1, steps + 1):
            self.send("Input.dispatchTouchEvent", type="touchMove",
                      touchPoints=[{"x": x0 + (x1 - x0) * i / steps,
                                    "y": y0 + (y1 - y0) * i / steps}])
        self.send("Input.dispatchTouchEvent", type="touchCancel", touchPoints=[])

    def key(self, key, code, key_code):
        for kind in ("rawKeyDown", "keyUp"):
            self.send("Input.dispatchKeyEvent", type=kind, key=key, code=code,
                      windowsVirtualKeyCode=key_code, nativeVirtualKeyCode=key_code)


def black(png):
    """Whether a 1x1 PNG's pixel is black: its one scanline, after the filter byte."""
    data, at = b"", 8
    while at < len(png):
        length = int.from_bytes(png[at:at + 4], "big")
        if png[at + 4:at + 8] == b"IDAT":
            data += png[at + 8:at + 8 + length]
        at += 12 + length
    return zlib.decompress(data)[1:4] == b"\0\0\0"
