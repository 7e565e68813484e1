// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Says a short sentence through assistive technology without moving its focus: a praise, where a
// letter went, a row of the grid, the window's new size, the about window's new saying.
#pragma once

#include <QString>

class QWidget;

namespace Announcer {

// A screen reader says text at once, cutting short whatever it was still saying, and nothing
// else with it: no role, no window, no place. widget is the control it comes from.
void Announce(QWidget *widget, const QString &text);

// The last sentence announced in widget's window, empty before the first; what a test reads.
QString LastAnnounced(const QWidget *widget);

} // namespace Announcer
