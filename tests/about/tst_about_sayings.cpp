// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Guards the table of sayings: every entry filled, one line, of a length the window is made for,
// none twice. Does not judge the wording.
#include "sayings.h"

#include <QtTest/QTest>

#include <set>

class AboutSayingsTest : public QObject
{
    Q_OBJECT

private slots:
    void everySayingIsOneLineOfFittingLength_data();
    void everySayingIsOneLineOfFittingLength();
    void noSayingIsThereTwice();
};

void AboutSayingsTest::everySayingIsOneLineOfFittingLength_data()
{
    QTest::addColumn<int>("index");
    // The table's type holds 34 entries whatever is written, so a missing one shows up as empty.
    for (int i = 0; i < int(Sayings.size()); ++i)
        QTest::addRow("saying %d", i) << i;
}

void AboutSayingsTest::everySayingIsOneLineOfFittingLength()
{
    QFETCH(int, index);
    const QString &saying = Sayings[index];

    const qsizetype characters = saying.toUcs4().size();
    QVERIFY2(characters >= 33 && characters <= 270,
             qPrintable(QStringLiteral("%1 characters").arg(characters)));
    for (QChar breaking : {QChar(u'\n'), QChar(u'\r'), QChar(u'\v'), QChar(u'\f'),
                           QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)})
        QVERIFY2(!saying.contains(breaking), qPrintable(saying));
    QCOMPARE(saying.trimmed(), saying);
}

void AboutSayingsTest::noSayingIsThereTwice()
{
    const std::set<QString> distinct(Sayings.begin(), Sayings.end());
    QCOMPARE(distinct.size(), Sayings.size());
}

QTEST_GUILESS_MAIN(AboutSayingsTest)
#include "tst_about_sayings.moc"
