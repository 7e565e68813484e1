// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exitquestion.h"

#include <QCloseEvent>

TExitQuestion::TExitQuestion(QWidget *parent)
    : QMessageBox(QMessageBox::Question, QStringLiteral("Вопрос"), QStringLiteral("Выйти из игры?"),
                  QMessageBox::NoButton, parent)
{
    Yes = addButton(QStringLiteral("&Да"), QMessageBox::YesRole);
    No = addButton(QStringLiteral("&Нет"), QMessageBox::NoRole);
    setDefaultButton(Yes);
    setEscapeButton(No);
}

TExitQuestion::TAnswer TExitQuestion::Ask()
{
    ClosedByFrame = false;
    exec();
    if (ClosedByFrame)
        return TAnswer::Cancel;
    return clickedButton() == Yes ? TAnswer::Yes : TAnswer::No;
}

void TExitQuestion::closeEvent(QCloseEvent *event)
{
    ClosedByFrame = true;
    QMessageBox::closeEvent(event);
}
