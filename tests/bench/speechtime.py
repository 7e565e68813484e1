# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""How long a pupil listens to the game: each sentence a screen reader would say, given the
length that eSpeak NG's Russian voice takes to say it, plus a moment for every key pressed (the
press and the screen reader's echo of it). A real voice at the desktop's default rate takes
about as long as eSpeak NG does; what matters is the sum over a level, before and after a
change.

    from speechtime import seconds, level_seconds, KEY_SECONDS
    seconds("К. синий.")                      # 0.81
    level_seconds(["Окошки: К.", ...], keys=12)

Run as a program, it prints the length of each sentence given:
    python3 tests/bench/speechtime.py "синий." "синий, ряд 1, место 1."
"""

import functools
import os
import subprocess
import sys
import tempfile
import wave

KEY_SECONDS = 0.3


@functools.lru_cache(maxsize=None)
def seconds(text):
    """How long espeak-ng -v ru takes to say text, in seconds; 0 for nothing to say."""
    if not text.strip():
        return 0.0
    fd, path = tempfile.mkstemp(suffix=".wav")
    os.close(fd)
    try:
        # Written to a file, not a pipe: the header of a wave sent down a pipe has no length.
        subprocess.run(["espeak-ng", "-v", "ru", "-w", path, text], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with wave.open(path) as w:
            return w.getnframes() / w.getframerate()
    finally:
        os.unlink(path)


def level_seconds(utterances, keys):
    """The estimated seconds of real speech of a level: its utterances and its keys."""
    return sum(seconds(u) for u in utterances) + KEY_SECONDS * keys


def main():
    for text in sys.argv[1:]:
        print("%.2f %s" % (seconds(text), text))


if __name__ == "__main__":
    main()
