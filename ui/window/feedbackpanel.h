// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The verdict on a full answer row, on the window's laid-out controls: the text in large bold
// letters on the grey panel, in the verdict's colour, with its picture above every tile, for as
// long as a feedback lasts. The game stands still meanwhile, but the window goes on painting
// and answering the desktop, so no "not responding" dialog comes up; what becomes of the
// pupil's input meanwhile is the window's gate.
#pragma once

#include "tables.h"

#include <QString>

#include <chrono>
#include <functional>

class QPlainTextEdit;
class QWidget;
class TPictureBox;

class TFeedbackPanel
{
public:
    // The panel and its text box as laid out; the pictures stack under the control given, above
    // every tile.
    TFeedbackPanel(QWidget *panel, QPlainTextEdit *text, QWidget *pictureUnder,
                   std::chrono::milliseconds duration);

    // Shows the text in the colour with the picture and returns; once the feedback's time is
    // over, a timer hides all of it again, empties the text box and calls over.
    void Show(const QString &text, TGraphicsColor color, TPictureBox *picture,
              std::function<void()> over);

private:
    class TFontWhenShown;

    QWidget *Panel;
    QPlainTextEdit *Text;
    QWidget *PictureUnder;
    std::chrono::milliseconds Duration;
    // Keeps the text box from laying out its text in a new font while it is hidden.
    TFontWhenShown *TextFont;
};
