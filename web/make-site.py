#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the site and the single-file page from a Qt for WebAssembly build of a program.

    make-site.py NAME BUILT_DIR QTLOADER WEB_DIR ICON_DIR SITE SINGLE GUIDE [DECODER LICENCE]

NAME.js and NAME.wasm in BUILT_DIR are the program. SITE gets index.html, the program and Qt's
loader (named by the release's hash), the manifest, the service worker and the icons, each text
and program file beside its .gz (which the page unpacks itself where the server sends files as
they lie) and .br where the brotli tool is found (for servers that send those as they are).
SINGLE is one .html with everything inside, the program's code as base64, for file:// where a
page may fetch nothing beside it. GUIDE, the teachers' guide, is put in SITE and beside SINGLE as
uchitelyu.html, where the page's notices link to it.
DECODER is the page's own brotli decoder (a .wasm), for browsers whose DecompressionStream reads
only gzip; it goes in the site by the release's hash with its .gz and LICENCE (Google's brotli's)
beside it. Without it such browsers are sent the .gz.
"""
import base64
import gzip
import hashlib
import shutil
import subprocess
import sys
from pathlib import Path

name, built, qtloader, web, icons, site, single, guide = sys.argv[1:9]
built, web, icons, site, single, guide = map(Path, (built, web, icons, site, single, guide))
decoder, decoder_licence = (map(Path, sys.argv[9:11]) if len(sys.argv) > 9 else (None, None))
GUIDE_NAME = "uchitelyu.html"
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


def packed(data):
    # No name or time in the header: the same build gives the same files.
    return gzip.compress(data, compresslevel=9, mtime=0)


def digest(data):
    return hashlib.sha256(data).hexdigest()


# The site. A release's program files carry its hash in their names, so that a page never runs
# one build's .js with another's .wasm, whatever a server or a browser keeps: a page asks for
# the files of its own release, which are there whole or not at all. The hash is of everything
# the release is made of, so any change makes a new release.
if site.exists():
    shutil.rmtree(site)
site.mkdir(parents=True)
icon_names = ("timparo-128.png", "timparo-256.png", "timparo.svg")
worker = (web / "sw.js").read_text(encoding="utf-8")
release = digest(b"".join([page.encode(), loader.encode(), program.encode(), wasm, worker.encode(),
                           (web / "manifest.webmanifest").read_bytes(), guide.read_bytes(),
                           decoder.read_bytes() if decoder else b""]
                          + [(icons / icon).read_bytes() for icon in icon_names]))[:16]
names = {"wasm": f"{name}-{release}.wasm", "js": f"{name}-{release}.js",
         "loader": f"qtloader-{release}.js"}
(site / names["js"]).write_text(program, encoding="utf-8")
(site / names["wasm"]).write_bytes(wasm)
(site / names["loader"]).write_text(loader, encoding="utf-8")
if decoder:
    names["decoder"] = f"brotli-{release}.wasm"
    shutil.copy(decoder, site / names["decoder"])
    # Brotli's licence asks for its notice beside every copy.
    shutil.copy(decoder_licence, site / "brotli-LICENSE.txt")
    # Fetched packed with gzip, which every DecompressionStream reads.
    (site / f"{names['decoder']}.gz").write_bytes(packed((site / names["decoder"]).read_bytes()))
shutil.copy(web / "manifest.webmanifest", site)
shutil.copy(guide, site / GUIDE_NAME)
for icon in icon_names:
    shutil.copy(icons / icon, site)
brotli = shutil.which("brotli")


def pack(path):
    data = path.read_bytes()
    with open(f"{path}.gz", "wb") as out:
        out.write(packed(data))
    if brotli:
        subprocess.run([brotli, "-f", "-q", "11", "-o", f"{path}.br", str(path)], check=True)


def sizes(path):
    """A file's size, and its .gz's and .br's (0 where there is none)."""
    return [Path(f).stat().st_size if Path(f).exists() else 0
            for f in (path, f"{path}.gz", f"{path}.br")]


pack(site / names["wasm"])
pack(site / names["js"])
# The page's notice counts the share received of the sizes the page will download.
index = script_slot(page, "LOADER", f'<script src="{names["loader"]}"></script>')
index = script_slot(index, "PROGRAM", "")
listed_sizes = " ".join(map(str, sizes(site / names["wasm"]) + sizes(site / names["js"])))
decoder_attribute = f' data-decoder="{names["decoder"]}"' if decoder else ""
index = index.replace("@RELEASE@", f' data-release="{release}" data-sizes="{listed_sizes}"'
                                   + decoder_attribute)
index = index.replace("<!--@HEAD@-->",
                      '<link rel="manifest" href="manifest.webmanifest">\n'
                      '<link rel="icon" href="timparo.svg" type="image/svg+xml">')
index = index.replace("<!--@WASM@-->\n", "")
(site / "index.html").write_text(index, encoding="utf-8")
# What the service worker keeps: each file of the release with the hash of its content.
kept = ["index.html", names["js"], names["wasm"], names["loader"], "manifest.webmanifest",
        GUIDE_NAME, *icon_names, *([names["decoder"]] if decoder else [])]
listed = ",\n  ".join(f"'{f}': '{digest((site / f).read_bytes())}'" for f in kept)
worker = worker.replace("@RELEASE@", release).replace("@FILES@", "{\n  " + listed + ",\n}")
(site / "sw.js").write_text(worker, encoding="utf-8")
for file in ("index.html", "sw.js", names["loader"], "manifest.webmanifest", GUIDE_NAME,
             "timparo.svg"):
    pack(site / file)

# The single file. The program's code lies in a <template>, which a browser's HTML parser
# passes over quickly (WebKit's takes seconds over as much text inside a <script>), after the
# notice, which is thus on screen before the code is read.
one = script_slot(page, "LOADER", inline(loader))
one = script_slot(one, "PROGRAM", inline(program))
one = one.replace("@RELEASE@", "")
svg = base64.b64encode((icons / "timparo.svg").read_bytes()).decode("ascii")
one = one.replace("<!--@HEAD@-->", f'<link rel="icon" href="data:image/svg+xml;base64,{svg}">')
one = one.replace("<!--@WASM@-->",
                  '<template id="wasm">' + base64.b64encode(wasm).decode("ascii") + "</template>")
single.write_text(one, encoding="utf-8")
# The guide beside the single file, for the USB stick or the shared folder it is copied to.
shutil.copy(guide, single.parent / GUIDE_NAME)
