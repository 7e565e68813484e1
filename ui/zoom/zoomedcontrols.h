// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window's controls at a zoom, from the numbers they were designed with: each text at its
// designed pixel height, each layout's margins and spacing, each fixed width, icon size and
// place, always zoomed from what was taken and never from what an earlier zoom set, so that
// zooming down and back never drifts. Every window of the program zooms its controls this one
// way: the main window's laid-out controls (TZoomedLayout), a dialog too large for its screen
// (TWholeDialogs) and the about window, which places its own controls. It is a library of its
// own, with TZoom, because the about window's library and the main window's lie side by side:
// neither links the other (the main window knows the about window only as a dialog), and the
// about window would otherwise pull in the whole main window for one routine. Both link this.
#pragma once

#include "zoom.h"

#include <QMargins>
#include <QRect>
#include <QSize>

#include <utility>
#include <vector>

class QAbstractButton;
class QLayout;
class QWidget;

class TZoomedControls
{
public:
    // A text that is designedPixels high at zoom 1.
    void TakeFont(QWidget *control, int designedPixels);
    // The window and every control in it, each text at the pixel height it shows now, whether
    // its font was given in points or pixels or inherited. All are read before any is set: a
    // control takes on its parent's new font.
    void TakeShownFonts(QWidget *window);
    void TakeMargins(QLayout *layout);
    // The spacing the layout shows, its own or its style's; where the style spaces each pair
    // of controls by itself (a spacing of -1) it is left to the style.
    void TakeSpacing(QLayout *layout);
    // The margins and spacing of the window's layout and of every layout inside its controls.
    void TakeLayouts(QWidget *window);
    void TakeFixedWidth(QWidget *control);
    void TakeIconSize(QAbstractButton *button);
    // The control's rectangle in its parent, placed at the zoom by its edges.
    void TakePlace(QWidget *control);

    // Sets everything taken at the zoom: the texts first, then what sizes and places the
    // controls.
    void SetZoom(const TZoom &zoom) const;

private:
    std::vector<std::pair<QWidget *, int>> FontPixels;
    std::vector<std::pair<QLayout *, QMargins>> Margins;
    std::vector<std::pair<QLayout *, int>> Spacings;
    std::vector<std::pair<QWidget *, int>> FixedWidths;
    std::vector<std::pair<QAbstractButton *, QSize>> IconSizes;
    std::vector<std::pair<QWidget *, QRect>> Places;
};
