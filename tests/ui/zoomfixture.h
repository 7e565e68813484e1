// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers shared by the tests of the zoomed main window.
#pragma once

#include "laidoutsize.h"
#include "uMain.h"
#include "zoom.h"

#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <QtTest/QTest>

// The window at a zoom, laid out for a logical size, and sized as that zoom gives it.
inline void ZoomTo(TForm1 &form, qreal zoom, QSize logical = LaidOutSize)
{
    form.SetZoom(zoom, logical);
    form.resize(TZoom(zoom).ToWindow(logical));
}

// What a widget shows, in device pixels.
inline QImage DeviceImage(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// What a widget shows at zoom 1 and pixel ratio 1, in the same process and with the same fonts.
inline QImage LogicalImage(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

// Device pixels per logical pixel of the window.
inline qreal DeviceScale(const TForm1 &form)
{
    return form.Zoom().Value() * form.devicePixelRatioF();
}

// A logical rectangle in device pixels, each edge at the nearest device pixel.
inline QRect DeviceRectOf(const QRect &logical, qreal scale)
{
    const int left = qRound(logical.left() * scale), top = qRound(logical.top() * scale);
    return {left, top, qRound((logical.left() + logical.width()) * scale) - left,
            qRound((logical.top() + logical.height()) * scale) - top};
}

// A test registered again at a device pixel ratio runs at that ratio, or says so: the screen's
// ratio is the desktop scale the environment asks for.
inline void CheckTheScreensPixelRatio()
{
    const qreal asked = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                            ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                            : 1.0;
    QCOMPARE(qGuiApp->devicePixelRatio(), asked);
}
