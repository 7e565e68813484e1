// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wholedialogs.h"

#include "zoomrules.h"

#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QWindow>

namespace {
QMargins FrameOf(const QWidget *window)
{
    return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}
} // namespace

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
    const QRect whole(dialog->pos(), dialog->size().grownBy(frame));
    const QPoint pos = TZoomRules::MovedWhole(whole, dialog->screen()->availableGeometry());
    if (pos != whole.topLeft())
        dialog->move(pos);
    return false;
}
