// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Guards the way from the build's credit values into the program: quotes, semicolons, dollars,
// hashes, backslashes, line breaks and Cyrillic come through as given, and an empty value stays
// empty. The values are this test's own (see its CMakeLists.txt), not the build's.
#include "credits.h"

#include <QtTest/QTest>

class CreditsTest : public QObject
{
    Q_OBJECT

private slots:
    void theBuildsValuesArriveExactly();
};

void CreditsTest::theBuildsValuesArriveExactly()
{
    const TCredits credits = BuildCredits();
    QCOMPARE(credits.Author, QStringLiteral("Иванов \"И.\" И.; $HOME #1 \\ конец"));
    QCOMPARE(credits.Artist, QStringLiteral("Мария\nПетрова"));
    QCOMPARE(credits.Url1, QStringLiteral("https://timparo.example.net/?a=1;b=2#top"));
    QCOMPARE(credits.Url2, QString());
}

QTEST_GUILESS_MAIN(CreditsTest)
#include "tst_about_credits.moc"
