#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the program a Windows shortcut (.lnk, the Shell Link format) starts: the local path of
# its link information, as Explorer resolves it; with --arguments, the arguments it gives it.
# Usage: lnk_target.py [--arguments] SHORTCUT.lnk
import struct
import sys

arguments = sys.argv[1] == "--arguments"
data = open(sys.argv[-1], "rb").read()
if data[:4] != b"\x4c\x00\x00\x00":
    sys.exit("not a shortcut")
flags = struct.unpack_from("<I", data, 0x14)[0]
at = 0x4C
if flags & 0x1:  # HasLinkTargetIDList
    at += 2 + struct.unpack_from("<H", data, at)[0]
if not flags & 0x2:  # HasLinkInfo
    sys.exit("the shortcut has no link information")
info = data[at:]
if arguments:
    # The strings after the link information, each present as its flag says, in this order:
    # name, relative path, working directory, arguments.
    at += struct.unpack_from("<I", info, 0)[0]
    unicode = flags & 0x80
    for flag in (0x4, 0x8, 0x10, 0x20):
        if not flags & flag:
            continue
        count = struct.unpack_from("<H", data, at)[0]
        size = count * (2 if unicode else 1)
        text = data[at + 2:at + 2 + size].decode("utf-16-le" if unicode else "cp1252")
        at += 2 + size
        if flag == 0x20:
            # Some writers count the terminating null among the characters.
            print(text.rstrip("\0"))
    sys.exit(0)
header_size = struct.unpack_from("<I", info, 4)[0]
if header_size >= 0x24:  # the path in Unicode follows the header
    start = struct.unpack_from("<I", info, 0x1C)[0]
    end = start
    while info[end:end + 2] != b"\x00\x00":
        end += 2
    print(info[start:end].decode("utf-16-le"))
else:
    start = struct.unpack_from("<I", info, 0x10)[0]
    print(info[start:info.index(b"\x00", start)].decode("cp1252"))
