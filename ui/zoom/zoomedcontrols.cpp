// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zoomedcontrols.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QLayout>
#include <QWidget>

// Records designed sizes and rewrites the controls from them at each zoom. Because SetZoom reads
// the records and not the current values, repeated zooms add up no rounding error. Whatever is to
// be zoomed must therefore be taken before the first SetZoom, while it still has its designed
// size.
void TZoomedControls::TakeFont(QWidget *control, int designedPixels)
{
    FontPixels.emplace_back(control, designedPixels);
}

void TZoomedControls::TakeShownFonts(QWidget *window)
{
    // QFontInfo gives a pixel height even for a font set in points, whose own pixelSize() is -1.
    TakeFont(window, QFontInfo(window->font()).pixelSize());
    for (QWidget *control : window->findChildren<QWidget *>())
        TakeFont(control, QFontInfo(control->font()).pixelSize());
}

void TZoomedControls::TakeMargins(QLayout *layout)
{
    Margins.emplace_back(layout, layout->contentsMargins());
}

void TZoomedControls::TakeSpacing(QLayout *layout)
{
    // A grid whose horizontal and vertical spacing differ reports -1, which cannot be scaled.
    if (layout->spacing() > 0)
        Spacings.emplace_back(layout, layout->spacing());
}

void TZoomedControls::TakeLayouts(QWidget *window)
{
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    // findChildren leaves out the window itself, whose own layout counts too.
    widgets.prepend(window);
    for (QWidget *widget : widgets)
        if (QLayout *layout = widget->layout()) {
            TakeMargins(layout);
            TakeSpacing(layout);
        }
}

void TZoomedControls::TakeFixedWidth(QWidget *control)
{
    FixedWidths.emplace_back(control, control->minimumWidth());
}

void TZoomedControls::TakeIconSize(QAbstractButton *button)
{
    IconSizes.emplace_back(button, button->iconSize());
}

void TZoomedControls::TakePlace(QWidget *control)
{
    Places.emplace_back(control, control->geometry());
}

void TZoomedControls::SetZoom(const TZoom &zoom) const
{
    for (const auto &[control, pixels] : FontPixels) {
        // Starting from the current font keeps its family and weight; a font passed down from a
        // parent is harmless, as the recorded height replaces it.
        QFont font = control->font();
        font.setPixelSize(zoom.FontPixels(pixels));
        control->setFont(font);
    }
    for (const auto &[control, width] : FixedWidths)
        control->setFixedWidth(zoom.ToWindow(width));
    for (const auto &[layout, m] : Margins)
        layout->setContentsMargins(zoom.ToWindow(m.left()), zoom.ToWindow(m.top()),
                                   zoom.ToWindow(m.right()), zoom.ToWindow(m.bottom()));
    for (const auto &[layout, spacing] : Spacings)
        layout->setSpacing(zoom.ToWindow(spacing));
    for (const auto &[button, size] : IconSizes)
        button->setIconSize(zoom.ToWindow(size));
    // Scaled by edges: at zoom 0.5, left 3 and width 5 become left 2 and width 4 - 2 = 2.
    for (const auto &[control, designed] : Places)
        control->setGeometry(zoom.ToWindow(designed));
}
