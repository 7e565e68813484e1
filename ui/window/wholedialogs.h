// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens every dialog of the program whole on its screen: at its own place where that is on the
// screen's available area, otherwise moved just enough; and a dialog larger than that area
// (the about window on a 1024x768 screen at twice the scale) zoomed down until it fits, its
// texts set smaller rather than cut off. Installed on the application.
#pragma once

#include <QObject>

class QDialog;

class TWholeDialogs : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Zooms a dialog by the factor: one that places its own controls is told through its
    // "zoom" property; any other has its texts and its layouts' margins and spacing zoomed,
    // and takes the size its layout then asks for.
    static void Zoom(QDialog *dialog, qreal zoom);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
