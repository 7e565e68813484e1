// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exitquestion.h"

TExitQuestion::TExitQuestion(QWidget *parent)
    : QMessageBox(QMessageBox::Question, QStringLiteral("Вопрос"), QStringLiteral("Выйти из игры?"),
                  QMessageBox::NoButton, parent)
{
    Yes = addButton(QStringLiteral("&Да"), QMessageBox::YesRole);
    No = addButton(QStringLiteral("&Нет"), QMessageBox::NoRole);
    setDefaultButton(Yes);
    // Escape, and the close box, which a message box reports as its escape button.
    setEscapeButton(No);
}

TExitQuestion::TAnswer TExitQuestion::Ask()
{
    exec();
    return clickedButton() == Yes ? TAnswer::Yes : TAnswer::No;
}
