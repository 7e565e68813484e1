// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards the choice of the voice that reads the task: a Russian one or none, another
// synthesizer's before eSpeak's, eSpeak's plain voice before its variants. Does not guard how
// the voices are listed (tst_speech, and the end-to-end test with a real service).
#include "russianvoice.h"

#include <QtTest/QTest>

// Runs ChooseRussianVoice over a table of voice lists and compares the index it returns with the
// expected one. An offer is a name, a locale and a synthesizer's name, so no speech service is
// needed. The order within a list matters: several rows put the losing voice first, so that simply
// taking the first Russian voice fails them.
class RussianVoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void aRussianVoiceIsChosen_data();
    void aRussianVoiceIsChosen();
};

void RussianVoiceTest::aRussianVoiceIsChosen_data()
{
    QTest::addColumn<QList<TVoiceOffer>>("offers");
    // Zero-based position in offers, or -1 when no voice suits.
    QTest::addColumn<int>("chosen");
    const QLocale ru(QLocale::Russian, QLocale::Russia);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QString espeak = QStringLiteral("espeak-ng");
    QTest::newRow("no voices") << QList<TVoiceOffer>{} << -1;
    QTest::newRow("English only") << QList<TVoiceOffer>{{"English", en, espeak},
                                                        {"English+whisper", en, espeak}}
                                  << -1;
    QTest::newRow("Ukrainian and Belarusian are not Russian")
        << QList<TVoiceOffer>{{"Ukrainian", QLocale(QLocale::Ukrainian), espeak},
                              {"Belarusian", QLocale(QLocale::Belarusian), espeak}}
        << -1;
    QTest::newRow("English listed first is passed over")
        << QList<TVoiceOffer>{{"English", en, espeak}, {"Russian", ru, espeak}} << 1;
    QTest::newRow("eSpeak's plain voice before its variants")
        << QList<TVoiceOffer>{{"Russian+Demonic", ru, espeak},
                              {"Russian+whisper", ru, espeak},
                              {"Russian", ru, espeak}}
        << 2;
    // Two voices here beat eSpeak's; between these equals the one listed earlier wins, so 1 and
    // not 2.
    QTest::newRow("another synthesizer before eSpeak")
        << QList<TVoiceOffer>{{"Russian", ru, espeak},
                              {"Anna", ru, QStringLiteral("rhvoice")},
                              {"Aleksandr", ru, QStringLiteral("rhvoice")}}
        << 1;
    // The name differs from plain "espeak-ng", so a test for that exact name would take this voice
    // for another synthesizer's and return 0.
    QTest::newRow("eSpeak with MBROLA is eSpeak too")
        << QList<TVoiceOffer>{{"Russian", ru, QStringLiteral("espeak-ng-mbrola")},
                              {"Elena", ru, QStringLiteral("rhvoice")}}
        << 1;
    QTest::newRow("a voice whose synthesizer is unknown is not taken for eSpeak")
        << QList<TVoiceOffer>{{"Russian", ru, espeak}, {"ru", ru, QString()}} << 1;
    // The language alone decides: comparing whole locales with Russia's would find nothing here
    // and return -1.
    QTest::newRow("Russian of another country")
        << QList<TVoiceOffer>{{"English", en, espeak},
                              {"Russian (Latvia)", QLocale(QLocale::Russian, QLocale::Latvia),
                               espeak}}
        << 1;
}

void RussianVoiceTest::aRussianVoiceIsChosen()
{
    // Names and types must match the columns added in the _data function, or the fetch fails at
    // run time.
    QFETCH(QList<TVoiceOffer>, offers);
    QFETCH(int, chosen);
    QCOMPARE(ChooseRussianVoice(offers), chosen);
}

QTEST_GUILESS_MAIN(RussianVoiceTest)
#include "tst_russianvoice.moc"
