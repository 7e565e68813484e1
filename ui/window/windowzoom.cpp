// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowzoom.h"

#include "uMain.h"
#include "zoomrules.h"

#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {
qreal TakenScale = 1;
} // namespace

void TWindowZoom::TakeDesktopScaleBelowOne()
{
    bool ok = false;
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    if (!ok || scale <= 0 || scale >= 1)
        return;
    TakenScale = std::max(TZoomRules::SmallestZoom, scale);
    qputenv("QT_SCALE_FACTOR", "1");
}

qreal TWindowZoom::DesktopScale()
{
    return TakenScale;
}

TWindowZoom::TWindowZoom(TForm1 *form) : QObject(form), Form(form)
{
    // Smaller, the board would no longer be whole.
    form->setMinimumSize(TZoomRules::SmallestClient());
}

void TWindowZoom::WindowShown()
{
    if (!Shown)
        FirstShow();
}

void TWindowZoom::FirstShow()
{
    Shown = true;
    QWindow *window = Form->windowHandle();
    connect(window, &QWindow::screenChanged, this, [this](QScreen *screen) {
        if (screen)
            FitToScreen(screen->availableGeometry());
    });
    Fit(window->screen()->availableGeometry(), TZoomRules::LaidOutPlace);
}

void TWindowZoom::FrameMayBeKnown()
{
    // Read before the window is on the screen, the frame may be a passing state of the window
    // manager's framing, which would then be taken for the frame until the window next moves.
    // Once known, it is not looked at again here: maximised and full screen have frames of
    // their own, which say nothing of the normal window.
    if (Framed || !Shown || !Form->windowHandle()->isExposed() || Filled())
        return;
    const QMargins frame = Frame();
    if (!TZoomRules::IsFrame(frame))
        return;
    Framed = true;
    if (frame == FrameFitted)
        return;
    // Framed now: where the frame no longer fits, the rule moves or zooms the window again. The
    // window manager may report the window inside its new frame for a moment, so the place is
    // the one the window was given.
    if (QScreen *screen = Form->screen())
        Fit(screen->availableGeometry(), FramePlaced);
}

void TWindowZoom::Fit(const QRect &available, QPoint framePos)
{
    FrameFitted = Frame();
    const TZoomRules::TPlacement placement =
        TZoomRules::Fit(available, FrameFitted, framePos, DesktopScale());
    Start = placement.Zoom;
    FramePlaced = placement.FramePos;
    Place(placement.Client);
}

void TWindowZoom::FitToScreen(const QRect &available)
{
    FrameFitted = Frame();
    const QPoint here = Form->frameGeometry().topLeft();
    const TZoomRules::TPlacement placement =
        TZoomRules::Fit(available, FrameFitted, here, DesktopScale());
    Start = placement.Zoom;
    FramePlaced =
        TZoomRules::MovedWhole(QRect(here, placement.Client.grownBy(FrameFitted)), available);
    Place(placement.Client);
}

void TWindowZoom::Place(QSize client)
{
    // Maximised or full screen, the window keeps its size; the new start-up zoom waits for the
    // normal window.
    if (Filled()) {
        Follow();
        return;
    }
    Form->SetZoom(Start, TZoomRules::LaidOutSize);
    // In one request: the window manager sees one new frame, not a resize and then a move.
    Form->setGeometry(QRect(FramePlaced + QPoint(FrameFitted.left(), FrameFitted.top()), client));
}

void TWindowZoom::Follow()
{
    const QSize client = Form->size();
    const qreal zoom = Filled() ? TZoomRules::Filled(client) : TZoomRules::Normal(client, Start);
    const QSize logical = TZoomRules::LogicalSize(client, zoom);
    // At the start-up zoom the window lays out its own logical size as it is resized.
    const bool sizeDecides = Filled() || zoom != Start;
    if (zoom != Form->Zoom().Value() || (sizeDecides && logical != Form->LogicalSize()))
        Form->SetZoom(zoom, logical);
}

bool TWindowZoom::Filled() const
{
    return Form->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

QMargins TWindowZoom::Frame() const
{
    const QWindow *window = Form->windowHandle();
    return window ? window->frameMargins() : QMargins();
}
