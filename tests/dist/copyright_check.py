# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the package's copyright file against the source tree it was made from.

Usage: copyright_check.py licences COPYRIGHT SOURCE_DIR
         it parses as DEP-5; every licence in LICENSES/ has its paragraph, with the full text
         or a pointer to a licence file that Debian carries; every licence named has one.
       copyright_check.py files COPYRIGHT SOURCE_DIR
         every file that the REUSE tool knows gets the same licence and copyright holder from
         the copyright file as from its header or .reuse/dep5.
Run with Debian's python3, which has python3-debian.
"""
import os
import re
import subprocess
import sys

from debian import copyright as dep5

# In two pieces, so that the licence tools do not take this line for a header of this file.
COPYRIGHT_TAG = "SPDX-" + "FileCopyrightText:"


def parse(path):
    with open(path, encoding="utf-8") as f:
        return dep5.Copyright(f, strict=True)


def words(text):
    return " ".join(text.split())


def check_licences(doc, source):
    faults = []
    standalone = {p.license.synopsis: p.license.text for p in doc.all_license_paragraphs()}
    shipped = sorted(n[:-4] for n in os.listdir(os.path.join(source, "LICENSES"))
                     if n.endswith(".txt"))
    if not shipped:
        faults.append("LICENSES/ holds no licence text")
    for name in shipped:
        if name not in standalone:
            faults.append(f"no License paragraph for {name}")
            continue
        text = standalone[name]
        pointer = re.search(r"/usr/share/common-licenses/[\w.+-]+", text)
        if pointer:
            if not os.path.isfile(pointer.group(0)):
                faults.append(f"{name} points to {pointer.group(0)}, which is not there")
        else:
            with open(os.path.join(source, "LICENSES", name + ".txt"), encoding="utf-8") as f:
                if words(f.read()) != words(text):
                    faults.append(f"the text of {name} is not that of LICENSES/{name}.txt")
    for paragraph in doc.all_files_paragraphs():
        name = paragraph.license.synopsis
        if name not in standalone and not paragraph.license.text.strip():
            faults.append(f"Files: {' '.join(paragraph.files)} names {name} without its text")
    return faults


def reuse_facts(source):
    """Per file, the licence and copyright lines the REUSE tool finds."""
    spdx = subprocess.run(["reuse", "--root", source, "spdx"], capture_output=True, text=True,
                          check=True).stdout
    facts = {}
    for block in spdx.split("\n\n"):
        name = re.search(r"^FileName: \./(.*)$", block, re.M)
        if not name:
            continue
        licences = re.findall(r"^LicenseInfoInFile: (.*)$", block, re.M)
        text = re.search(r"^FileCopyrightText: <text>(.*?)</text>", block, re.M | re.S)
        holders = [re.sub("^" + COPYRIGHT_TAG, "", line).strip()
                   for line in (text.group(1).splitlines() if text else [])]
        facts[name.group(1)] = (" AND ".join(sorted(licences)), sorted(h for h in holders if h))
    return facts


def check_files(doc, source):
    faults = []
    facts = reuse_facts(source)
    if len(facts) < 20:
        faults.append(f"the REUSE tool knows only {len(facts)} files")
    for path, (licence, holders) in sorted(facts.items()):
        paragraph = doc.find_files_paragraph(path)
        if paragraph is None:
            faults.append(f"{path}: not covered")
            continue
        if paragraph.license.synopsis != licence:
            faults.append(f"{path}: {paragraph.license.synopsis} here, {licence} in the source")
        given = sorted(line.strip() for line in paragraph.copyright.splitlines() if line.strip())
        if given != holders:
            faults.append(f"{path}: copyright {given} here, {holders} in the source")
    return faults


def main():
    what, path, source = sys.argv[1:4]
    try:
        doc = parse(path)
    except Exception as error:  # any parse failure is the finding
        print(f"  {path} is not DEP-5: {error}")
        return 1
    faults = check_licences(doc, source) if what == "licences" else check_files(doc, source)
    for fault in faults:
        print("  " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
