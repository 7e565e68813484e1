/*
 * Sets the application font's families, Arial standing in for a missing Liberation Sans, and
 * builds an icon from one image per size.
 */
#include "programlook.h"

#include <QApplication>
#include <QFont>

void UseProgramFont()
{
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QApplication::setFont(font);
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icon/timparo-%1.png").arg(size), QSize(size, size));
    return icon;
}
