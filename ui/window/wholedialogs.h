// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens every dialog of the program whole on its screen: at its own place where that is on the
// screen's available area, otherwise moved just enough; and a dialog larger than that area
// (the about window on a 1024x768 screen at twice the scale) zoomed down until it fits, its
// texts set smaller rather than cut off. Each dialog is kept so as it is made: a filter on that
// dialog alone, not on the application, which would see every event of the program.
#pragma once

#include <QObject>

class QDialog;

class TWholeDialogs : public QObject
{
    Q_OBJECT

public:
    // Keeps the dialog whole each time it opens, for as long as it lives.
    static void Keep(QDialog *dialog);

    // Zooms a dialog by the factor: one that places its own controls is told through its
    // "zoom" property; any other has its texts and its layouts' margins and spacing zoomed,
    // and takes the size its layout then asks for.
    static void Zoom(QDialog *dialog, qreal zoom);

protected:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
