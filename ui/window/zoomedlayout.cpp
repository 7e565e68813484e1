// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zoomedlayout.h"

#include "lettertile.h"
#include "picturebox.h"
#include "zoomrules.h"

#include <QWidget>

// Keeps the designed geometry of the form's direct children and the designed fonts, margins and
// fixed widths below them, and rebuilds window pixels from these on each zoom. The constructor
// must run while the form still has its laid-out size. A zoom rewrites everything, a plain resize
// just the two anchored controls.
TZoomedLayout::TZoomedLayout(QWidget *form, QWidget *topRightMark, QWidget *bottomBar)
    : Mark(topRightMark), Bar(bottomBar), Logical(form->size())
{
    for (QWidget *control : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<TLetterTile *>(control))
            Rects.insert(control, control->geometry());
    for (QWidget *control : form->findChildren<QWidget *>()) {
        if (qobject_cast<TLetterTile *>(control))
            continue;
        if (control->testAttribute(Qt::WA_SetFont) && control->font().pixelSize() > 0)
            Controls.TakeFont(control, control->font().pixelSize());
        if (control->minimumWidth() > 0 && control->minimumWidth() == control->maximumWidth())
            Controls.TakeFixedWidth(control);
        if (QLayout *layout = control->layout())
            Controls.TakeMargins(layout);
    }
}

void TZoomedLayout::SetZoom(const TZoom &zoom, QSize logicalSize)
{
    Factor = zoom;
    Logical = logicalSize;
    // Fixed widths must change before the rectangles are set, since Qt bounds setGeometry by a
    // control's minimum and maximum size.
    Controls.SetZoom(zoom);
    for (auto it = Rects.cbegin(); it != Rects.cend(); ++it)
        Place(const_cast<QWidget *>(it.key()), it.value());
    // Comes after the loop, which has just put both anchors back at their laid-out rectangles.
    KeepAnchors();
}

void TZoomedLayout::Resized(QSize window)
{
    // Dividing back can miss the original: at zoom 0.5 a width of 801 gives 401 pixels, and 401 /
    // 0.5 is 802.
    if (Factor.ToWindow(Logical) != window)
        Logical = TZoomRules::LogicalSize(window, Factor.Value());
    KeepAnchors();
}

void TZoomedLayout::KeepAnchors() const
{
    // "?" keeps its 5 pixels from the right edge; the status bar stays docked at the bottom.
    QRect mark = Rects.value(Mark);
    mark.moveLeft(Logical.width() - 5 - mark.width());
    Place(Mark, mark);
    const int barHeight = Rects.value(Bar).height();
    Place(Bar, QRect(0, Logical.height() - barHeight, Logical.width(), barHeight));
}

void TZoomedLayout::Place(QWidget *control, const QRect &logical) const
{
    if (auto *picture = qobject_cast<TPictureBox *>(control))
        picture->Place(logical, Factor);
    else
        control->setGeometry(Factor.ToWindow(logical));
}
