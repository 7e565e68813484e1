#include "programlook.h"
#include "uMain.h"
#include "uabout.h"
#include "wholedialogs.h"
#include "windowzoom.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Ties the window to its menu entry on desktops that look for it (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.timparo.Timparo"));
    UseProgramFont();
    QApplication::setWindowIcon(ProgramIcon());

    TForm1 Form1;
    // The window's zoom follows its screen and its state; every dialog opens whole.
    new TWindowZoom(&Form1);
    TWholeDialogs wholeDialogs;
    app.installEventFilter(&wholeDialogs);
    // Made hidden, before the main window's first show: making it seeds the random source, so
    // every draw of a game comes after the seeding.
    TAboutForm AboutForm(&Form1);
    Form1.SetAboutForm(&AboutForm);

    Form1.show();
    return app.exec();
}
