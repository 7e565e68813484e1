# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Debian's Firefox ESR, headless, driven over WebDriver BiDi: a small client of our own on
python3-websocket, as for Chromium's DevTools, so that nothing is downloaded."""
import base64
import json
import re
import subprocess
import tempfile
import threading
import time

import websocket

from driver import SocketDriver

# A profile that reaches out to nothing but the pages it is given.
PREFERENCES = {
    "app.update.disabledForTesting": True,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.aboutwelcome.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "datareporting.healthreport.uploadEnabled": False,
    "toolkit.telemetry.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "extensions.update.enabled": False,
    "services.settings.server": "http://127.0.0.1:9/",
    "messaging-system.rsexperimentloader.enabled": False,
    "browser.region.network.url": "",
    "media.autoplay.default": 0,
    # A page that asks before it is left is left, as a test navigates on.
    "dom.disable_beforeunload": True,
}

# WebDriver's codes for the keys the tests press.
KEYS = {"Escape": "\ue00c", "Enter": "\ue007", "Tab": "\ue004", "F1": "\ue031", "F2": "\ue032",
        "F3": "\ue033", "F11": "\ue03b", "ArrowLeft": "\ue012", "ArrowUp": "\ue013",
        "ArrowRight": "\ue014", "ArrowDown": "\ue015", " ": " "}


def key_value(key):
    return KEYS.get(key, key)


def pointer_actions(kind, steps):
    """WebDriver's actions for a pointer's steps (driver.Driver.pointer)."""
    actions = []
    for step in steps:
        if step[0] == "move":
            actions.append({"type": "pointerMove", "x": round(step[1]), "y": round(step[2]),
                            "duration": 0})
        else:
            actions.append({"type": "pointerDown" if step[0] == "down" else "pointerUp",
                            "button": 0})
    return [{"type": "pointer", "id": kind, "parameters": {"pointerType": kind},
             "actions": actions}]


# The page's value comes back as JSON: the tests' expressions are statements too.
EVALUATE = """async (source) => {
  const value = await (0, eval)(source);
  return JSON.stringify(value === undefined ? null : value);
}"""


class Firefox(SocketDriver):
    engine = "Firefox"

    def __init__(self, width=999, height=742, preferences=None):
        self.profile = tempfile.mkdtemp(prefix="timparo-firefox-")
        with open(f"{self.profile}/user.js", "w") as prefs:
            for name, value in {**PREFERENCES, **(preferences or {})}.items():
                prefs.write(f'user_pref("{name}", {json.dumps(value)});\n')
        self.process = subprocess.Popen(
            ["firefox-esr", "--headless", "--no-remote", "--profile", self.profile,
             "--remote-debugging-port=0", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.socket = websocket.create_connection(self._address() + "/session", timeout=60,
                                                  suppress_origin=True)
        self.next_id = 0
        self.call("session.new", capabilities={"alwaysMatch": {
            "unhandledPromptBehavior": {"default": "accept"}}})
        self.context = self.call("browsingContext.getTree")["contexts"][0]["context"]
        self.viewport(width, height)

    def _address(self):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            line = self.process.stderr.readline()
            if not line and self.process.poll() is not None:
                break
            found = re.search(r"WebDriver BiDi listening on (ws://\S+)", line)
            if found:
                # Firefox's own messages go on coming: read, so that it never waits on them.
                threading.Thread(target=self.process.stderr.read, daemon=True).start()
                return found.group(1)
        raise RuntimeError("Firefox did not start its WebDriver BiDi server")

    def call(self, method, **params):
        self.next_id += 1
        mine = self.next_id
        self.socket.send(json.dumps({"id": mine, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == mine:
                if message.get("type") == "error":
                    raise RuntimeError(f"{method}: {message.get('error')}: "
                                       f"{message.get('message')}")
                return message.get("result", {})

    def navigate(self, url):
        self.call("browsingContext.navigate", context=self.context, url=url, wait="none")

    def evaluate(self, expression):
        result = self.call("script.callFunction", functionDeclaration=EVALUATE,
                           awaitPromise=True, target={"context": self.context},
                           arguments=[{"type": "string", "value": expression}])
        if result.get("type") == "exception":
            raise RuntimeError(f"{expression}: {result['exceptionDetails'].get('text')}")
        return json.loads(result["result"]["value"])

    def screenshot(self, path):
        data = self.call("browsingContext.captureScreenshot", context=self.context)["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))
        return path

    def viewport(self, width, height):
        self.call("browsingContext.setViewport", context=self.context,
                  viewport={"width": width, "height": height})

    def before_load(self, script):
        self.call("script.addPreloadScript", functionDeclaration=f"() => {{ {script} }}")

    def pointer(self, kind, steps):
        self.call("input.performActions", context=self.context,
                  actions=pointer_actions(kind, steps))

    def key(self, key, code, key_code):
        value = key_value(key)
        self.call("input.performActions", context=self.context, actions=[
            {"type": "key", "id": "keyboard",
             "actions": [{"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]}])
