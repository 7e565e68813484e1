#include "programlook.h"
#include "random.h"
#include "uMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    UseProgramFont();

    TForm1 Form1;
    // The about window is made here, hidden, and its making seeds the random source: every
    // draw of a game comes after it.
    Randomize();

    Form1.show();
    return app.exec();
}
