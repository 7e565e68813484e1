#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the site and the single-file page from a Qt for WebAssembly build of a program.

    make-site.py NAME BUILT_DIR QTLOADER WEB_DIR ICON_DIR SITE SINGLE

NAME.js and NAME.wasm in BUILT_DIR are the program. SITE gets index.html, the program, Qt's
loader, the manifest, the service worker and the icons, each text and program file beside its
.gz (and .br where the brotli tool is found) for servers that send those as they are. SINGLE is
one .html with everything inside, the program's code as base64, for file:// where a page may
fetch nothing beside it.
"""
import base64
import gzip
import hashlib
import shutil
import subprocess
import sys
from pathlib import Path

name, built, qtloader, web, icons, site, single = sys.argv[1:8]
built, web, icons, site, single = map(Path, (built, web, icons, site, single))
page = (web / "page.html").read_text(encoding="utf-8").replace("@NAME@", name)
loader = Path(qtloader).read_text(encoding="utf-8")
program = (built / f"{name}.js").read_text(encoding="utf-8")
wasm = (built / f"{name}.wasm").read_bytes()


def script_slot(text, slot, replacement):
    marker = f"<script>\n/*@{slot}@*/\n</script>"
    assert marker in text, f"{slot} missing from page.html"
    return text.replace(marker, replacement)


def inline(text):
    # A script's text ends at the first "</script" whatever the JavaScript around it means.
    return "<script>\n" + text.replace("</script", "<\\/script") + "\n</script>"


# The site.
if site.exists():
    shutil.rmtree(site)
site.mkdir(parents=True)
index = script_slot(page, "LOADER", '<script src="qtloader.js"></script>')
index = script_slot(index, "PROGRAM", f'<script src="{name}.js"></script>')
index = index.replace("<!--@HEAD@-->",
                      '<link rel="manifest" href="manifest.webmanifest">\n'
                      '<link rel="icon" href="timparo.svg" type="image/svg+xml">')
index = index.replace("<!--@WASM@-->\n", "")
(site / "index.html").write_text(index, encoding="utf-8")
(site / f"{name}.js").write_text(program, encoding="utf-8")
(site / f"{name}.wasm").write_bytes(wasm)
(site / "qtloader.js").write_text(loader, encoding="utf-8")
shutil.copy(web / "manifest.webmanifest", site)
for icon in ("timparo-128.png", "timparo-256.png", "timparo.svg"):
    shutil.copy(icons / icon, site)
kept = ["./", "index.html", f"{name}.js", f"{name}.wasm", "qtloader.js", "manifest.webmanifest",
        "timparo-128.png", "timparo-256.png", "timparo.svg"]
version = hashlib.sha256(b"".join((site / f).read_bytes() for f in kept[1:])).hexdigest()[:16]
worker = (web / "sw.js").read_text(encoding="utf-8")
worker = worker.replace("@VERSION@", version)
worker = worker.replace("@FILES@", ", ".join(f"'{f}'" for f in kept))
(site / "sw.js").write_text(worker, encoding="utf-8")

brotli = shutil.which("brotli")
for path in sorted(site.iterdir()):
    if path.suffix in (".html", ".js", ".wasm", ".svg", ".webmanifest"):
        data = path.read_bytes()
        # No name or time in the header: the same build gives the same files.
        with open(f"{path}.gz", "wb") as out:
            out.write(gzip.compress(data, compresslevel=9, mtime=0))
        if brotli:
            subprocess.run([brotli, "-f", "-q", "11", "-o", f"{path}.br", str(path)], check=True)

# The single file.
one = script_slot(page, "LOADER", inline(loader))
one = script_slot(one, "PROGRAM", inline(program))
svg = base64.b64encode((icons / "timparo.svg").read_bytes()).decode("ascii")
one = one.replace("<!--@HEAD@-->", f'<link rel="icon" href="data:image/svg+xml;base64,{svg}">')
one = one.replace("<!--@WASM@-->",
                  '<script id="wasm" type="application/octet-stream">'
                  + base64.b64encode(wasm).decode("ascii") + "</script>")
single.write_text(one, encoding="utf-8")
