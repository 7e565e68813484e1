// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's laid-out controls at a zoom: each keeps its laid-out rectangle, font height,
// margins and fixed widths in logical pixels, and is placed and sized in the window's pixels
// from them, and the window's two anchors ("?" and the status bar) follow its size. The tiles
// place themselves (TLetterTile::FollowZoom).
#pragma once

#include "zoomedcontrols.h"

#include <QHash>
#include <QRect>

class QWidget;

class TZoomedLayout
{
public:
    // Takes the controls as they are laid out now, at zoom 1. Two follow the window's size: the
    // mark keeps its distance from the right edge, the bar stays docked at the bottom.
    TZoomedLayout(QWidget *form, QWidget *topRightMark, QWidget *bottomBar);

    const TZoom &Zoom() const { return Factor; }
    // The client area in logical pixels, which the board's width rules lay out.
    QSize LogicalSize() const { return Logical; }

    // A new zoom and the logical size shown at it: every control's font, margins and widths
    // are zoomed, and each control goes to its laid-out rectangle, the two anchored ones to
    // theirs.
    void SetZoom(const TZoom &zoom, QSize logicalSize);
    // The window has a new size: the logical size follows, unless it still gives that size, and
    // the anchored controls follow it.
    void Resized(QSize window);

private:
    // Puts a control at a logical rectangle.
    void Place(QWidget *control, const QRect &logical) const;
    void KeepAnchors() const;

    QWidget *Mark;
    QWidget *Bar;
    TZoom Factor;
    QSize Logical;
    QHash<const QWidget *, QRect> Rects; // the window's own controls
    // The texts given a pixel height of their own, every layout's margins inside a control and
    // the fixed widths (the status panels).
    TZoomedControls Controls;
};
