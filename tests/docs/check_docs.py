#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the documents as their readers meet them.

    check_docs.py SOURCE_DIR     the project's documents
    check_docs.py --self-test    the checks find each fault they are for, in small fixtures

Every relative link of README.md, HACKING.md and doc/ (Markdown links and pictures, HTML
href and src) leads to a file that exists, and a link's #fragment to a heading of that file:
a Markdown heading's anchor as GitHub makes it, an HTML element's id. The page's own link to
the teachers' guide (web/page.html, which the build puts beside the guide) leads to the
guide's section. Every document says who it is for in its first line. The README names the
two commands, ./play and ./run-tests, and .ci/run, which CI runs, still runs the second.
"""
import html.parser
import os
import re
import sys
import tempfile

# The guide lies beside the page in the site and beside the single file.
PAGE_BESIDE = {"web/page.html": "doc/ru"}


def without_code(text):
    """Markdown without its fenced blocks and code spans, which hold no links."""
    text = re.sub(r"^```.*?^```", "", text, flags=re.S | re.M)
    return re.sub(r"`[^`\n]*`", "", text)


def github_anchor(heading):
    """The anchor GitHub gives a Markdown heading: its text lower-cased, every character but a
    letter, a digit, a space, a hyphen or an underscore dropped, spaces made hyphens."""
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", heading)
    text = text.replace("`", "").strip().lower()
    text = "".join(c for c in text if c.isalnum() or c in " -_")
    return text.replace(" ", "-")


def markdown_anchors(text):
    anchors, seen = set(), {}
    for line in re.sub(r"^```.*?^```", "", text, flags=re.S | re.M).splitlines():
        found = re.match(r"#{1,6}\s+(.*?)\s*#*\s*$", line)
        if not found:
            continue
        anchor = github_anchor(found.group(1))
        # A second heading of the same text gets -1, a third -2, as on GitHub.
        count = seen.get(anchor, 0)
        seen[anchor] = count + 1
        anchors.add(anchor if count == 0 else f"{anchor}-{count}")
    anchors.update(re.findall(r'<a\s+(?:name|id)="([^"]+)"', text))
    return anchors


class HtmlLinks(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.links, self.ids, self.text = [], set(), []
        self.in_body = False
        self.skipping = 0

    def handle_starttag(self, tag, attrs):
        if tag == "body":
            self.in_body = True
        if tag in ("style", "script"):
            self.skipping += 1
        for name, value in attrs:
            if name == "id" and value:
                self.ids.add(value)
            if name in ("href", "src") and value is not None:
                self.links.append(value)

    def handle_endtag(self, tag):
        if tag in ("style", "script"):
            self.skipping -= 1

    def handle_data(self, data):
        # What the reader sees: the body's text, without its styles and scripts.
        if self.in_body and not self.skipping and data.strip():
            self.text.append(data.strip())


def read_html(path):
    parser = HtmlLinks()
    with open(path, encoding="utf-8") as f:
        parser.feed(f.read())
    return parser


def anchors_of(path):
    if path.endswith(".html"):
        return read_html(path).ids
    with open(path, encoding="utf-8") as f:
        return markdown_anchors(f.read())


def links_of(path):
    if path.endswith(".html"):
        return read_html(path).links
    with open(path, encoding="utf-8") as f:
        text = without_code(f.read())
    found = re.findall(r"!?\[[^\]]*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)", text)
    return found + re.findall(r'(?:href|src)="([^"]+)"', text)


def first_line(path):
    """The first line a reader sees: past the licence comments, and in HTML the body's first
    text."""
    if path.endswith(".html"):
        texts = read_html(path).text
        return texts[0] if texts else ""
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.lstrip().startswith("<!--"):
                return line.strip()
    return ""


def documents(source):
    found = [name for name in ("README.md", "HACKING.md")
             if os.path.exists(os.path.join(source, name))]
    for folder, _, files in os.walk(os.path.join(source, "doc")):
        found += [os.path.relpath(os.path.join(folder, f), source) for f in sorted(files)
                  if f.endswith((".md", ".html"))]
    return sorted(found)


def link_faults(source, document, base=None):
    """The links of the document that lead nowhere. base is the folder its relative links
    start from, its own by default."""
    faults = []
    path = os.path.join(source, document)
    base = os.path.join(source, base) if base else os.path.dirname(path)
    for link in links_of(path):
        if re.match(r"[a-z][a-z0-9+.-]*:", link, re.I) or link.startswith("//"):
            continue  # another site's address, mailto:, data:
        target, _, fragment = link.partition("#")
        target_path = os.path.normpath(os.path.join(base, target)) if target else path
        if not os.path.exists(target_path):
            faults.append(f"{document}: {link}: no such file")
        elif fragment and os.path.isfile(target_path) and \
                target_path.endswith((".md", ".html")) and fragment not in anchors_of(target_path):
            faults.append(f"{document}: {link}: no heading #{fragment} there")
    return faults


READERS = ("*For ", "Для ")


def faults_of(source):
    faults = []
    docs = documents(source)
    if "README.md" not in docs:
        return ["there is no README.md"]
    for document in docs:
        faults += link_faults(source, document)
        line = first_line(os.path.join(source, document))
        if not line.startswith(READERS):
            faults.append(f"{document}: its first line does not say who it is for: {line!r}")
    for page, beside in PAGE_BESIDE.items():
        if os.path.exists(os.path.join(source, page)):
            faults += [f for f in link_faults(source, page, beside)
                       if "uchitelyu.html" in f]
    with open(os.path.join(source, "README.md"), encoding="utf-8") as f:
        readme = f.read()
    for command in ("./play", "./run-tests"):
        if f"`{command}`" not in readme:
            faults.append(f"README.md no longer names {command}")
    ci = os.path.join(source, ".ci", "run")
    runs = []
    if os.path.exists(ci):
        with open(ci, encoding="utf-8") as f:
            runs = [line.split("#")[0].split() for line in f]
    if not any(words[-1:] == ["./run-tests"] and words[0] in ("exec", "./run-tests")
               for words in runs if words):
        faults.append(".ci/run does not run ./run-tests")
    return faults


def self_test():
    """Small projects with one fault each: each must be found, and the sound one pass."""
    readme = ("<!-- licence -->\n*For everyone.*\n\n# Title\n\n## Two commands\n\n"
              "`./play` and `./run-tests`; see [the guide](doc/guide.md#keys-and-more) and "
              "[commands](#two-commands), `[not a link](nowhere.md)`.\n")
    guide = "*For teachers.*\n\n# Guide\n\n## Keys and `more`\n\nBack to [the start](../README.md).\n"
    page = '<p><a href="uchitelyu.html#what">?</a></p>\n'
    teacher = ('<!doctype html><html><head><title>T</title></head><body>'
               '<p>Для учителей.</p><h2 id="what">?</h2><a href="#what">?</a></body></html>')
    sound = {"README.md": readme, "doc/guide.md": guide, "doc/ru/uchitelyu.html": teacher,
             "web/page.html": page, ".ci/run": "#!/bin/sh\n# runs ./play\nexec ./run-tests\n"}
    cases = {
        "a sound project": ({}, None),
        "a link to a missing file": ({"doc/guide.md": guide.replace("../README.md", "../READ.md")},
                                     "../READ.md: no such file"),
        "a link to a missing heading": ({"README.md": readme.replace("#keys-and-more", "#keys")},
                                        "no heading #keys"),
        "a link within the document to a missing heading":
            ({"README.md": readme.replace("#two-commands", "#three-commands")},
             "no heading #three-commands"),
        "an HTML link to a missing id": ({"doc/ru/uchitelyu.html": teacher.replace('href="#what"',
                                                                            'href="#why"')},
                                         "no heading #why"),
        "the page's link to a missing section of the guide":
            ({"web/page.html": page.replace("#what", "#who")}, "web/page.html"),
        "a document that does not say who it is for":
            ({"doc/guide.md": guide.replace("*For teachers.*\n\n", "")}, "who it is for"),
        "a README without ./play": ({"README.md": readme.replace("`./play`", "play")},
                                    "no longer names ./play"),
        "a .ci/run that runs ./run-tests only in a comment":
            ({".ci/run": "#!/bin/sh\n# exec ./run-tests\nexec ./play\n"}, "does not run"),
    }
    failed = 0
    for name, (changed, wanted) in cases.items():
        with tempfile.TemporaryDirectory() as root:
            for file, text in {**sound, **changed}.items():
                os.makedirs(os.path.dirname(os.path.join(root, file)), exist_ok=True)
                with open(os.path.join(root, file), "w", encoding="utf-8") as f:
                    f.write(text)
            faults = faults_of(root)
        if wanted is None:
            good = not faults
        else:
            good = len(faults) == 1 and wanted in faults[0]
        print(f"{'ok' if good else 'FAIL'}: {name}: {faults or 'no fault'}")
        failed += not good
    anchors = {"How the zoom is made, and why this way": "how-the-zoom-is-made-and-why-this-way",
               "The page's figures": "the-pages-figures",
               "`tests/ui`: the window, offscreen": "testsui-the-window-offscreen",
               "Игра без мыши: клавиши": "игра-без-мыши-клавиши"}
    for heading, anchor in anchors.items():
        good = github_anchor(heading) == anchor
        print(f"{'ok' if good else 'FAIL'}: the anchor of {heading!r} is {github_anchor(heading)!r}")
        failed += not good
    return failed


if __name__ == "__main__":
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(1 if self_test() else 0)
    source = sys.argv[1]
    faults = faults_of(source)
    for fault in faults:
        print(f"FAIL: {fault}")
    if not faults:
        print(f"ok: every relative link of {', '.join(documents(source))} leads to its file and "
              "heading, each says who it is for, the README names ./play and ./run-tests, and "
              ".ci/run runs ./run-tests")
    sys.exit(1 if faults else 0)
