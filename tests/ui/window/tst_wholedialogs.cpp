// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards the dialogs on a screen too small for them: at twice the scale on a 1024x768 screen
// (512x384 logical pixels) the about window, the exit question and a message box each open
// whole inside the screen's available area, the about window zoomed down with its texts set
// smaller, not cut off; on a screen that holds it the about window is as designed. Does not look
// at where a dialog goes when it fits (tst_windowzoom does).
#include "exitquestion.h"
#include "programlook.h"
#include "uabout.h"
#include "wholedialogs.h"

#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryFile>
#include <QtTest/QTest>

namespace {
// In logical pixels at twice the scale: a 1024x768 screen, and a 2048x1536 one beside it.
const QRect SmallScreen(0, 0, 512, 384);
const QRect LargeScreen(1024, 0, 1024, 768); // a screen keeps its origin

QTemporaryFile &ScreensFile()
{
    static QTemporaryFile file;
    return file;
}

// Every control that shows something lies whole inside its dialog.
void CheckControlsInside(QDialog &dialog)
{
    for (QWidget *control : dialog.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (control->isVisible() && !control->isWindow())
            QVERIFY2(dialog.rect().contains(control->geometry()),
                     qPrintable(control->objectName() + " at " +
                                QDebug::toString(control->geometry()) + " in " +
                                QDebug::toString(dialog.rect())));
}
} // namespace

class WholeDialogsTest : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        QTemporaryFile &file = ScreensFile();
        if (!file.open())
            qFatal("no temporary file for the screens");
        file.write(R"({"screens": [
            {"name": "small", "x": 0, "y": 0, "width": 1024, "height": 768},
            {"name": "large", "x": 1024, "y": 0, "width": 2048, "height": 1536}]})");
        file.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + file.fileName().toLocal8Bit());
        qputenv("QT_SCALE_FACTOR", "2");
    }

private slots:
    void initTestCase();

    void eachDialogOpensWholeOnTheSmallScreen_data();
    void eachDialogOpensWholeOnTheSmallScreen();
    void theAboutWindowIsZoomedDownAndBackAsItsScreenAsks();
    void aMessageBoxIsZoomedTextsLayoutsAndSize_data();
    void aMessageBoxIsZoomedTextsLayoutsAndSize();
};

void WholeDialogsTest::initTestCase()
{
    UseProgramFont();
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QScreen *small = QGuiApplication::screenAt(SmallScreen.center());
    QVERIFY(small);
    QCOMPARE(small->geometry(), SmallScreen);
    QCOMPARE(small->devicePixelRatio(), 2.0);
}

void WholeDialogsTest::eachDialogOpensWholeOnTheSmallScreen_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("the about window") << "about";
    QTest::newRow("the exit question") << "question";
    QTest::newRow("a message box with a long text") << "message";
}

void WholeDialogsTest::eachDialogOpensWholeOnTheSmallScreen()
{
    QFETCH(QString, which);
    QWidget owner;
    owner.setGeometry(20, 20, 400, 300);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    std::unique_ptr<QDialog> dialog;
    if (which == "about") {
        dialog = std::make_unique<TAboutForm>(&owner);
    } else if (which == "question") {
        dialog = std::make_unique<TExitQuestion>(&owner);
    } else {
        dialog = std::make_unique<QMessageBox>(
            QMessageBox::Information, QStringLiteral("Тимпаро"),
            QStringLiteral("Не удалось составить задания для игры: %1")
                .arg(QString(QStringLiteral("слово ")).repeated(12)),
            QMessageBox::Ok, &owner);
    }
    // The exit question keeps itself whole; the others are kept by whoever makes them.
    if (which != "question")
        TWholeDialogs::Keep(dialog.get());
    const int textPixels = QFontInfo(dialog->font()).pixelSize();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QRect available = dialog->screen()->availableGeometry();
    QTRY_VERIFY2(available.contains(dialog->frameGeometry()),
                 qPrintable(QDebug::toString(dialog->frameGeometry())));
    CheckControlsInside(*dialog);
    // Still readable: no text smaller than half its size.
    for (QWidget *control : dialog->findChildren<QWidget *>())
        QVERIFY2(QFontInfo(control->font()).pixelSize() * 2 >= textPixels,
                 qPrintable(QStringLiteral("%1 %2 of %3")
                                .arg(control->metaObject()->className())
                                .arg(QFontInfo(control->font()).pixelSize())
                                .arg(textPixels)));
    if (which == "about") {
        // Too large as designed (518x398 and its frame): zoomed down to fit.
        QVERIFY(dialog->property("zoom").toReal() < 1);
        QVERIFY(dialog->width() < 518 && dialog->height() < 398);
        auto *ok = dialog->findChild<QPushButton *>("BitBtn1");
        QVERIFY(ok && ok->isVisible());
        QVERIFY(dialog->rect().contains(ok->geometry()));
    }
}

void WholeDialogsTest::theAboutWindowIsZoomedDownAndBackAsItsScreenAsks()
{
    TAboutForm about;
    TWholeDialogs::Keep(&about);
    const QSize designed = about.size();
    about.setScreen(QGuiApplication::screenAt(LargeScreen.center()));
    const QRect designedOk = about.findChild<QWidget *>("BitBtn1")->geometry();
    about.move(LargeScreen.topLeft() + QPoint(100, 100));
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.property("zoom").toReal(), 1.0);
    QCOMPARE(about.size(), designed);
    about.hide();

    about.setScreen(QGuiApplication::screenAt(SmallScreen.center()));
    about.move(SmallScreen.topLeft() + QPoint(10, 10));
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const qreal zoom = about.property("zoom").toReal();
    QVERIFY(zoom < 1);
    QTRY_VERIFY(about.screen()->availableGeometry().contains(about.frameGeometry()));
    CheckControlsInside(about);
    about.hide();

    // On the large screen again, as designed.
    about.setScreen(QGuiApplication::screenAt(LargeScreen.center()));
    about.move(LargeScreen.topLeft() + QPoint(100, 100));
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.property("zoom").toReal(), 1.0);
    QCOMPARE(about.size(), designed);
    QCOMPARE(about.findChild<QWidget *>("BitBtn1")->geometry(), designedOk);
}

void WholeDialogsTest::aMessageBoxIsZoomedTextsLayoutsAndSize_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("three quarters") << 0.75;
    QTest::newRow("half") << 0.5;
}

void WholeDialogsTest::aMessageBoxIsZoomedTextsLayoutsAndSize()
{
    QFETCH(qreal, zoom);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Тимпаро"),
                    QStringLiteral("Не удалось составить задания для игры"), QMessageBox::Ok);
    box.layout()->activate();
    box.adjustSize();
    QList<QWidget *> widgets = box.findChildren<QWidget *>();
    widgets.prepend(&box);
    QHash<QWidget *, int> shownPixels;
    QHash<QLayout *, QMargins> margins;
    for (QWidget *widget : widgets) {
        shownPixels.insert(widget, QFontInfo(widget->font()).pixelSize());
        if (widget->layout())
            margins.insert(widget->layout(), widget->layout()->contentsMargins());
    }
    QVERIFY(!margins.isEmpty());
    const QSize shown = box.size();

    TWholeDialogs::Zoom(&box, zoom);
    const TZoom z(zoom);
    for (auto it = shownPixels.cbegin(); it != shownPixels.cend(); ++it)
        QCOMPARE(QFontInfo(it.key()->font()).pixelSize(), z.FontPixels(it.value()));
    for (auto it = margins.cbegin(); it != margins.cend(); ++it) {
        const QMargins m = it.value();
        QCOMPARE(it.key()->contentsMargins(),
                 QMargins(z.ToWindow(m.left()), z.ToWindow(m.top()), z.ToWindow(m.right()),
                          z.ToWindow(m.bottom())));
    }
    // It takes the size its layout now asks for, which is smaller.
    QCOMPARE(box.size(), box.sizeHint());
    QVERIFY(box.width() < shown.width() && box.height() < shown.height());
}

QTEST_MAIN(WholeDialogsTest)
#include "tst_wholedialogs.moc"
