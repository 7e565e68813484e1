# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that Timparo uses nothing the page's Qt for WebAssembly is built without.

Usage: check-features.py FEATURES SOURCE_DIR [--built DIR] [--qt PREFIX]
  FEATURES    web/qt/features-off.txt: each feature left out, with its signs
  SOURCE_DIR  the project: its program (app/ game/ ui/ about/ platform/) and assets/
  --built     a build folder: the code uic made of the forms is read too
  --qt        a Qt's prefix: says which listed features that Qt has after all

A header of a left-out feature stops the compiler (Qt's QT_REQUIRE_CONFIG), but much is lost
without a word: a form's tooltip, which uic guards with QT_CONFIG(tooltip); the program's own
code under such a guard; a GIF among the resources, which simply fails to load; a rich text
shown as plain. So it looks for every sign of every left-out feature in the program's sources,
forms and resource names, and for every guard on a left-out feature in them and in uic's code,
and fails, naming each use, if it finds one.
"""
import argparse
import pathlib
import re
import sys

PROGRAM = ("app", "game", "ui", "about", "platform", "assets")
TEXT_SUFFIXES = {".cpp", ".h", ".ui", ".qrc", ".txt", ".cmake"}
GUARD = re.compile(r"\b(?:QT_CONFIG|QT_REQUIRE_CONFIG)\s*\(\s*(\w+)\s*\)|\bQT_FEATURE_(\w+)|"
                   r"\bQT_NO_(\w+)")


def read_features(path):
    """{feature: [sign, ...]} from the feature list."""
    features = {}
    for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        words = line.split()
        if words and not words[0].startswith("#"):
            features[words[0]] = words[1:]
    return features


def macro_name(feature):
    """The name Qt's macros give a feature: style-stylesheet is QT_CONFIG(style_stylesheet)."""
    return feature.replace("-", "_").replace(".", "_")


def sign_pattern(sign):
    if sign.startswith("*."):
        return None
    return re.compile(r"(?<![\w:])" + re.escape(sign) + r"(?!\w)")


def program_files(source):
    for folder in PROGRAM:
        root = source / folder
        if root.is_dir():
            yield from sorted(p for p in root.rglob("*") if p.is_file())


def uic_files(built):
    return sorted(p for p in built.rglob("ui_*.h")
                  if any(part.endswith("_autogen") for part in p.relative_to(built).parts))


def find_uses(features, source, built=None):
    """Every use of a left-out feature, as 'file:line: what' strings."""
    patterns = {name: [(s, sign_pattern(s)) for s in signs] for name, signs in features.items()}
    suffixes = {s[1:].lower(): name for name, signs in features.items()
                for s in signs if s.startswith("*.")}
    guards = {macro_name(name): name for name in features}
    # The older guards, QT_NO_TOOLTIP and the like, name a feature in capitals.
    guards_no = {macro_name(name).upper(): name for name in features}
    uses = []

    def use(shown, number, what, name):
        uses.append(f"{shown}:{number}: {what} {name}, which is left out")

    def look(path, shown, with_signs):
        try:
            text = path.read_text(encoding="utf-8")
        except UnicodeDecodeError:
            return
        for number, line in enumerate(text.splitlines(), 1):
            for match in GUARD.finditer(line):
                if match.group(3):
                    name = guards_no.get(match.group(3))
                else:
                    name = guards.get(match.group(1) or match.group(2))
                if name:
                    use(shown, number, "guarded on", name)
            if with_signs:
                for name, signs in patterns.items():
                    for sign, pattern in signs:
                        if pattern is not None and pattern.search(line):
                            use(shown, number, f"{sign} needs", name)
                for suffix, name in suffixes.items():
                    if re.search(r"[\w-]" + re.escape(suffix) + r"\b", line, re.IGNORECASE):
                        use(shown, number, f"a {suffix} file needs", name)

    # A picture is the program's only where a resource list or the code names it (the
    # Windows build's .ico lies among the assets for the .exe alone): so names, not files.
    for path in program_files(source):
        shown = path.relative_to(source)
        if path.suffix in TEXT_SUFFIXES:
            look(path, shown, True)
    if built is not None:
        for path in uic_files(built):
            look(path, path.relative_to(built), False)
    return uses


def features_on_in(features, prefix):
    """The listed features that the Qt at PREFIX was built with after all."""
    off = set()
    for header in (pathlib.Path(prefix) / "include").rglob("qt*-config*.h"):
        off.update(re.findall(r"#define QT_FEATURE_(\w+) -1", header.read_text(encoding="utf-8")))
    return [name for name in features if macro_name(name) not in off]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("features")
    parser.add_argument("source")
    parser.add_argument("--built")
    parser.add_argument("--qt")
    args = parser.parse_args()
    features = read_features(args.features)
    uses = find_uses(features, pathlib.Path(args.source),
                     pathlib.Path(args.built) if args.built else None)
    if args.qt:
        on = features_on_in(features, args.qt)
        if on:
            print(f"Note: this Qt was built with {len(on)} of the {len(features)} features the"
                  f" page's Qt leaves out ({', '.join(on[:8])}{'...' if len(on) > 8 else ''})")
    for use in uses:
        print(use)
    if uses:
        print(f"{len(uses)} uses of Qt features the page's Qt is built without"
              f" ({args.features}): use another way, or take the feature off the list")
        return 1
    print(f"No use of the {len(features)} Qt features the page's Qt is built without")
    return 0


if __name__ == "__main__":
    sys.exit(main())
