// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's mirror of the windows in the page, the hidden elements a screen reader reads in its browse
// mode. Qt for WebAssembly makes them only once a hidden button of its own, «Enable Screen
// Reader», has been pressed, and never counts a screen reader active; so the page turns both on
// by itself.
// Qt 6.8's mirror sets an element's text, description and visibility as it makes it, and later
// only for some roles' changes: the answer row's windows stayed «пустое окошко» after a letter was
// placed, a placed letter was still read in the grid, the letters of a new level came after "?",
// and the about window's saying stayed empty and left out. A screen reader in its browse mode
// reads the page's text, not the board; so the page keeps the mirror itself. After each change Qt
// tells of, every element of a window on screen is given its object's words, place and
// visibility, and the elements are put in the order of the window's objects, as a screen reader
// on the desktop finds them. Qt still makes the elements, each of the kind its role asks for (a
// button a screen reader can press), and finds each its window's container.
#pragma once

class QAccessibleEvent;
class QAccessibleInterface;
class QString;

namespace WebMirror {
// An object in words, as a screen reader on the desktop says it: its name and its description,
// for a letter «Н. синий».
QString Words(QAccessibleInterface *iface);

// Turns Qt's accessibility on in the page and makes the mirror of the windows on screen: once,
// as soon as the main window is shown, before anything is announced, so that no sentence is left
// in the mirror as text of the page.
void Start();

// Tells Qt's mirror of a change Qt's accessibility reports.
void Tell(QAccessibleEvent *event);

// Brings the whole mirror up to date once Qt has told all of a change: a change comes as several
// events, and a level as dozens.
void KeepSoon();
} // namespace WebMirror
