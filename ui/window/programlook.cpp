// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "programlook.h"

#include <QApplication>
#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QImageReader>
#include <QPixmap>

void UseProgramFont()
{
    // A build that carries the face (the Windows one) registers it first, so that the board is
    // drawn in the very letters it is laid out for; elsewhere the system's copy is used.
    QDirIterator carried(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")});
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
    for (int size : {16, 32, 48, 64}) {
        // Read as the PNG it is: a reader left to find the format itself first loads every
        // image format plugin of the system to ask it.
        QImageReader reader(QStringLiteral(":/icon/timparo-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}
