// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The baselines for the start-up benchmark: a bare Qt Widgets window of the game's size, at the
// same place, painting the same grid frame that the benchmark waits for, and nothing else; built
// with BARE_WITH_TEXT it also shows one line of text, so that it pays for the font set-up that
// any window with text pays for.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QWidget>

class TBareWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 3));
        painter.setBrush(Qt::white);
        painter.drawRect(10, 170, 979, 300);
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TBareWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setGeometry(216, 71, 999, 742);
#ifdef BARE_WITH_TEXT
    QLabel title(QStringLiteral("1. Собери слово из букв синего цвета"), &window);
    title.move(30, 0);
#endif
    // In a page, as the game there: the whole page, no frame.
    if (QGuiApplication::platformName() == QLatin1String("wasm"))
        window.showFullScreen();
    else
        window.show();
    return app.exec();
}
