// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "programlook.h"

#include <QApplication>
#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>

void UseProgramFont()
{
    // A build that carries the face (the Windows one and the page) registers it first, so that
    // the board is drawn in the very letters it is laid out for; elsewhere the system's copy is
    // used. Listed without a name filter, which would cost the page a regular expression.
    QDirIterator carried(QStringLiteral(":/carried-fonts"), QDir::Files);
    while (carried.hasNext())
        QFontDatabase::addApplicationFont(carried.next());
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QApplication::setFont(font);
}

QIcon ProgramIcon()
{
    QIcon icon;
    // A window's title bar and task switcher take up to 64 pixels (32 at twice the density); the
    // larger sizes serve the desktop's menu from the installed icon theme. Every size given here
    // is decoded before the window first appears.
    for (int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icon/timparo-%1.png").arg(size), QSize(size, size));
    return icon;
}
