// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "programlook.h"

#include <QApplication>
#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPixmap>
#include <QResource>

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
    // goes to the window before it first appears: they are kept as their pixels, which costs
    // start-up nothing to decode.
    for (int size : {16, 32, 48, 64}) {
        const QByteArray pixels =
            QResource(QStringLiteral(":/icon/timparo-%1.rgba").arg(size)).uncompressedData();
        icon.addPixmap(
            QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(pixels.constData()), size,
                                      size, size * 4, QImage::Format_RGBA8888)));
    }
    return icon;
}
