// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A few words for assistive technology alone, about something that changed without moving the
// focus (the colour marks turned on): a notification of the window, which a screen reader reads
// out as it appears, the way it reads the praise. Nothing is shown on the screen.
#pragma once

class QString;
class QWidget;

namespace Notice {

// Tells assistive technology the text, as a notification of the window.
void Announce(QWidget *window, const QString &text);

} // namespace Notice
