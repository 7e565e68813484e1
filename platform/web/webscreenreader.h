// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader in the browser gets of the game. Qt for WebAssembly mirrors the window's
// accessible objects as hidden elements of the page (the task line, the answer row's windows,
// the grid «Буквы» and its eighteen letters with their descriptions, "?"), but only once a
// hidden button of its own, «Enable Screen Reader», has been pressed; it keeps few of its
// elements up to date; and it tells the browser of no announcement and no move of the focus. So
// the page turns the mirror on by itself and keeps it as the windows are now, and every sentence
// the announcer says, every move of the focus and a window over the board as it opens go into a
// live region of the page, which a screen reader says at once. Nothing of either shows on screen.
#pragma once

class QWidget;

namespace WebScreenReader {
// Call once, as soon as the main window is shown: its mirror is made then.
void Start(QWidget *window);
} // namespace WebScreenReader
