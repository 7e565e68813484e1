// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards when a screen reader hears the first task: once it has taken the window in, however the
// window, its level and the screen reader come, and once. Apart from the other tests of
// assistive technology because it waits the desktop's own time for a screen reader to take a
// window in, several seconds a case.
#include "accessibilityrecorder.h"
#include "programlook.h"
#include "uMain.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QtTest/QTest>

using namespace AccessibilityRecorder;

namespace {
constexpr std::chrono::milliseconds ShortFeedback{60};
} // namespace

class FirstTaskTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theFirstTaskIsSaidOnceAScreenReaderHasTakenTheWindowIn_data();
    void theFirstTaskIsSaidOnceAScreenReaderHasTakenTheWindowIn();
};

void FirstTaskTest::initTestCase()
{
    UseProgramFont();
    Listen();
}

void FirstTaskTest::theFirstTaskIsSaidOnceAScreenReaderHasTakenTheWindowIn_data()
{
    // How a window built and shown anew comes to the front, and when its screen reader comes.
    QTest::addColumn<QString>("order");
    QTest::newRow("in front after its level was laid out") << "after";
    QTest::newRow("in front before its level's task was said") << "before";
    QTest::newRow("behind another window as it would have been taken in") << "behind";
    QTest::newRow("the screen reader started after the program") << "reader later";
}

void FirstTaskTest::theFirstTaskIsSaidOnceAScreenReaderHasTakenTheWindowIn()
{
    // A screen reader says the window's name as it comes to the front, cutting short what the
    // window says meanwhile, and may not take a sentence at all before it has taken the window
    // in: the task waits until then, and is said once.
    QFETCH(QString, order);
    QPlatformAccessibility *accessibility =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (order == "reader later")
        accessibility->setActive(false);
    TForm1 form(nullptr, ShortFeedback);
    ForgetWhatWasSeen();
    form.show();
    if (order == "before")
        QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    if (order == "behind") {
        QDialog other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTest::qWait(2500);
        other.close();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    } else if (order == "reader later") {
        QTest::qWait(2500);
        accessibility->setActive(true);
    }
    QTest::qWait(1000);
    QCOMPARE(Announced(), QStringList());
    const QString said = form.findChild<QLabel *>("Label1")->text() + QLatin1Char('.');
    QTRY_COMPARE_WITH_TIMEOUT(Announced(), QStringList{said}, 5000);
    QTest::qWait(2500);
    QCOMPARE(Announced(), QStringList{said});
}

QTEST_MAIN(FirstTaskTest)
#include "tst_firsttask.moc"
