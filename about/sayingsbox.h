// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The about window's sayings box: a read-only text whose words can be selected, as in any text
// box, but never dragged out of it.
#pragma once

#include <QPlainTextEdit>

class TSayingsBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TSayingsBox(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
