#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lighthouse's scores of the page (Lighthouse 12.2.3 from tests/web/lighthouse, run against
Debian's Chromium): performance, accessibility and best practices, on its mobile and its
desktop settings, from a server that sends files as they lie and from one that sends their .br
with Content-Encoding. A benchmark: it fails nothing.

    lighthouse_scores.py NAME=SITE...
"""
import json
import os
import subprocess
import sys
import tempfile

from webserver import Server

here = os.path.dirname(os.path.abspath(__file__))
cli = os.path.join(here, "lighthouse", "node_modules", "lighthouse", "cli", "index.js")
FLAGS = "--headless --no-sandbox --disable-gpu --no-first-run --disable-background-networking"


def scores(url, preset):
    with tempfile.TemporaryDirectory(prefix="timparo-lighthouse-") as folder:
        report = os.path.join(folder, "report.json")
        subprocess.run(["node", cli, url, "--quiet", "--output=json", f"--output-path={report}",
                        "--only-categories=performance,accessibility,best-practices",
                        f"--chrome-flags={FLAGS} --user-data-dir={folder}/profile",
                        *(["--preset=desktop"] if preset == "desktop" else [])],
                       check=True, env=dict(os.environ, CHROME_PATH="/usr/bin/chromium"),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600)
        with open(report, encoding="utf-8") as f:
            found = json.load(f)
    categories = found["categories"]
    failing = [a["id"] for a in found["audits"].values()
               if a.get("score") is not None and a["score"] < 1
               and a.get("scoreDisplayMode") == "binary"]
    return ({k: categories[k]["score"] for k in ("performance", "accessibility",
                                                   "best-practices")},
            found["audits"]["interactive"].get("displayValue", ""), failing)


for name, site in (arg.split("=", 1) for arg in sys.argv[1:]):
    for how, compress in (("files as they lie", False), ("Content-Encoding (.br)", True)):
        server = Server(site, compress=compress)
        try:
            for preset in ("mobile", "desktop"):
                got, interactive, failing = scores(server.origin + "/", preset)
                print(f"{name}, {how}, {preset}: performance {got['performance']:.2f}, "
                      f"accessibility {got['accessibility']:.2f}, best practices "
                      f"{got['best-practices']:.2f}, time to interactive {interactive}")
                print(f"  failing: {', '.join(failing)}")
        finally:
            server.close()
