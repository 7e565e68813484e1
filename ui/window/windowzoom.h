// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Chooses the main window's zoom as its screen and its state change: at start-up the largest
// zoom up to 1 (or up to the desktop's own scale below 1) at which the whole window fits the
// screen; maximised or full screen the largest zoom at which the laid-out size fits; back to normal
// the start-up zoom again; a resize by the window's edge keeps the zoom, down to the laid-out size
// at that zoom, below which the zoom follows the window down; on another screen the start-up rule
// for that screen; full screen is the window's F11 command. Made once, before the window is first
// shown, by the window (TForm1::FollowScreen), which tells it of its show, moves, paints, resizes
// and changes of state.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>

class QScreen;
class TForm1;

class TWindowZoom : public QObject
{
    Q_OBJECT

public:
    explicit TWindowZoom(TForm1 *form);

    // Called before the application is made. Qt's painter never draws fewer than one device
    // pixel per logical pixel, while Qt places windows and controls at the desktop's scale even
    // below 1 (QT_SCALE_FACTOR=0.75): every picture would then be drawn too large and cut off at
    // the edge of its window. A scale below 1 is therefore taken from Qt and made by the zoom,
    // as the largest zoom of the normal window; the dialogs keep Qt's scale of 1.
    static void TakeDesktopScaleBelowOne();
    // The desktop's scale taken over, 1 where there was none below 1.
    static qreal DesktopScale();

    // The zoom of the normal window: the start-up rule's for the window's screen.
    qreal StartZoom() const { return Start; }
    // Applies the start-up rule for an available area, with the frame's top-left corner at
    // framePos unless the rule centres it.
    void Fit(const QRect &available, QPoint framePos);
    // Applies the rule for the screen the window has come to: its zoom and size, moved just
    // enough to be whole there.
    void FitToScreen(const QRect &available);

    // What the window tells as it happens, each before it handles the event itself, so that a
    // resize is followed before the window lays out at the new zoom.
    // Shown, the first time or again: the first time applies the start-up rule.
    void WindowShown();
    // Moved or painted: the window manager's frame may be known now. The first paint comes when
    // the window is on the screen, framed.
    void FrameMayBeKnown();
    // Resized, or its state changed (maximised, full screen, normal again).
    void WindowResized() { Follow(); }

private:
    void FirstShow();
    // The normal window at the start-up zoom with this client size, its frame at FramePlaced.
    void Place(QSize client);
    // The zoom for the window's state and size.
    void Follow();
    bool Filled() const;
    QMargins Frame() const;

    TForm1 *Form;
    qreal Start = 1;
    // The frame that the last fit assumed: before the window manager has framed the window its
    // frame is not known, and the rule is applied again once it is.
    QMargins FrameFitted;
    QPoint FramePlaced;
    bool Shown = false;
    bool Framed = false;
};
