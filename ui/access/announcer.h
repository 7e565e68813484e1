// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Says a short sentence through assistive technology without moving its focus: a praise, where a
// letter went, a row of the grid, the window's new size, the about window's new saying.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace Announcer {

// A screen reader says text at once, cutting short whatever it was still saying, and nothing
// else with it: no role, no window, no place. widget is the control it comes from. Returns
// whether anything took the sentence: a screen reader that listens, or the echo below.
bool Announce(QWidget *widget, const QString &text);

// Where else every sentence goes, besides the accessibility interfaces: a platform whose screen
// readers Qt tells nothing of announcements (the page in a browser) passes it on itself. Empty,
// as on the desktop, it goes nowhere else.
void SetEcho(std::function<void(const QString &text)> echo);

// The last sentence announced in widget's window, empty before the first; what a test reads.
QString LastAnnounced(const QWidget *widget);

} // namespace Announcer
