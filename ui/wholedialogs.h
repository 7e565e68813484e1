// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens every dialog of the program whole on its screen: at its own place where that is on the
// screen's available area, otherwise moved just enough. Installed on the application.
#pragma once

#include <QObject>

class TWholeDialogs : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
