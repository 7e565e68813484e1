// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader in the browser gets of the game. Qt for WebAssembly mirrors the window's
// accessible objects as hidden elements of the page (the task line, the answer row's windows,
// the grid «Буквы» and its eighteen letters, "?"), which the page keeps as the windows are now
// (WebMirror); but it tells the browser of no announcement and no move of the focus. So every
// sentence the announcer says, every move of the focus and a window over the board as it opens
// go into a live region of the page, which a screen reader says at once; and the page hands the
// keys to the game where a screen reader would keep them. Nothing of it shows on screen.
#pragma once

namespace WebScreenReader {
// Call once, as soon as the main window is shown: its mirror is made then.
void Start();
} // namespace WebScreenReader
