#include "desktopspeaker.h"
#include "programlook.h"
#include "uMain.h"
#include "uabout.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Ties the window to its menu entry on desktops that look for it (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.timparo.Timparo"));
    UseProgramFont();
    QApplication::setWindowIcon(ProgramIcon());

    // Outlives the window that speaks through it.
    TDesktopSpeaker Speaker;
    TForm1 Form1;
    // Made hidden, before the main window's first show: making it seeds the random source, so
    // every draw of a game comes after the seeding.
    TAboutForm AboutForm(&Form1);
    Form1.SetAboutForm(&AboutForm);
    Form1.SetSpeaker(&Speaker);

    Form1.show();
    return app.exec();
}
