// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wholedialogs.h"

#include "zoomedcontrols.h"
#include "zoomrules.h"

#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {
QMargins FrameOf(const QWidget *window)
{
    return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}

bool PlacesItsOwnControls(const QDialog *dialog)
{
    return dialog->metaObject()->indexOfProperty("zoom") >= 0;
}
} // namespace

void TWholeDialogs::Keep(QDialog *dialog)
{
    dialog->installEventFilter(new TWholeDialogs(dialog));
}

void TWholeDialogs::Zoom(QDialog *dialog, qreal zoom)
{
    if (PlacesItsOwnControls(dialog)) {
        dialog->setProperty("zoom", zoom);
        return;
    }
    // The program makes these anew for each opening (the exit question, a message), so each is
    // zoomed from what it shows as it opens.
    TZoomedControls controls;
    controls.TakeShownFonts(dialog);
    controls.TakeLayouts(dialog);
    const TZoom z(zoom);
    controls.SetZoom(z);
    if (dialog->layout()) {
        dialog->layout()->activate();
        dialog->adjustSize();
    } else {
        dialog->resize(z.ToWindow(dialog->size()));
    }
}

bool TWholeDialogs::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show)
        return false;
    auto *dialog = qobject_cast<QDialog *>(watched);
    if (!dialog || !dialog->isWindow() || !dialog->screen())
        return false;
    // A dialog is framed only once it is on the screen; until then it is taken to have the
    // frame of the window it belongs to.
    QMargins frame = FrameOf(dialog);
    if (frame.isNull() && dialog->parentWidget())
        frame = FrameOf(dialog->parentWidget()->window());
    const QRect available = dialog->screen()->availableGeometry();

    // Measured as made: one zoomed for a smaller screen before is first given its own size back.
    if (PlacesItsOwnControls(dialog))
        dialog->setProperty("zoom", 1.0);
    const QSize room = available.size().shrunkBy(frame);
    // One with a layout takes the size the layout asks for as it opens.
    const QSize size = dialog->layout() ? dialog->sizeHint() : dialog->size();
    const qreal zoom = std::min(
        {qreal(1), qreal(room.width()) / size.width(), qreal(room.height()) / size.height()});
    if (zoom < 1)
        Zoom(dialog, std::max(TZoomRules::SmallestZoom, zoom));

    const QRect whole(dialog->pos(), dialog->size().grownBy(frame));
    const QPoint pos = TZoomRules::MovedWhole(whole, available);
    if (pos != whole.topLeft())
        dialog->move(pos);
    return false;
}
