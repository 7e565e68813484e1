// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Guards the about window: the sayings rotation driven through its buttons, the credits and the
// two addresses, given or not, the layout, its anchors and its zoom, and how the controls behave.
// Does not
// look at the wording of the sayings, nor at how the main window opens this one.
#include "sayings.h"
#include "scriptedrandom.h"
#include "uabout.h"

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QUrl>
#include <QtTest/QTest>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace {
// Finds a child by type and object name at any depth. A missing name, or a name on a control of
// another type, ends the whole run through qFatal, so callers use the pointer without a null
// check.
template <typename T> T *Control(const TAboutForm &form, const QString &name)
{
    T *control = form.findChild<T *>(name);
    if (!control)
        qFatal("the about window has no %s", qPrintable(name));
    return control;
}

QPushButton *Button(const TAboutForm &form, const char *name)
{
    return Control<QPushButton>(form, QLatin1String(name));
}

QPlainTextEdit *Memo(const TAboutForm &form)
{
    return Control<QPlainTextEdit>(form, "Memo1");
}

// The index of the saying on display, -1 for an empty box, -2 for a text that is no saying.
int Shown(const TAboutForm &form)
{
    const QString text = Memo(form)->toPlainText();
    if (text.isEmpty())
        return -1;
    // The whole text is compared, so a saying shown cut short or altered gives -2, which matches
    // no index a test expects. Two sayings with equal text would both give the index of the first.
    const auto found = std::find(Sayings.begin(), Sayings.end(), text);
    return found == Sayings.end() ? -2 : int(found - Sayings.begin());
}

// '<' and '>' are clicks on the paging buttons; the saying shown after each is appended.
void Page(TAboutForm &form, const QString &clicks, QList<int> &shown)
{
    // Every character other than '<' counts as a click forward. The clicks go through the buttons
    // as mouse events, so a disabled or unconnected button shows up as a saying that did not
    // change.
    for (QChar c : clicks) {
        QTest::mouseClick(Button(form, c == u'<' ? "PrevBtn" : "NextBtn"), Qt::LeftButton);
        shown.append(Shown(form));
    }
}

void CloseWithOk(TAboutForm &form)
{
    // click() runs the button's action at once, with no mouse event and no need for the window to
    // be exposed. The same form can be shown again afterwards, which the tests of repeated
    // openings rely on.
    Button(form, "BitBtn1")->click();
}

// Credits as a build may give them, with addresses that the tests catch instead of a browser.
const TCredits Given{QStringLiteral("Иванов И. И."), QStringLiteral("Мария Петрова"),
                     QStringLiteral("https://timparo.example.net"),
                     QStringLiteral("https://help.timparo.example.net")};

// The order is that of the two addresses in TCredits:
// creditsGoToTheProjectAndAddressesHideWhenNotGiven walks this array and its own array of
// addresses with one index.
const char *const LinkLabels[] = {"Label3", "Label6"};

// A control's name with one of its numbers, so that a failed comparison says which control.
template <typename T> QString Named(const QWidget *control, const T &value)
{
    // A control without an object name goes by its class name. Both sides of a comparison get the
    // same prefix, so only the value can make them differ: "BitBtn1 25" against "BitBtn1 24" fails
    // and names the button.
    const QString name = control->objectName().isEmpty()
                             ? QString::fromLatin1(control->metaObject()->className())
                             : control->objectName();
    return name + QLatin1Char(' ') + QDebug::toString(value);
}

// 34 counters with a 1 at each of the given sayings.
QVector<int> CountedOnce(const QList<int> &sayings)
{
    // The counters are set to 1, not added to, so an index listed twice would still count once.
    // Callers therefore pass lists of different sayings.
    QVector<int> counters(int(Sayings.size()), 0);
    for (int i : sayings)
        counters[i] = 1;
    return counters;
}

// Takes the web addresses that the window opens, instead of a browser.
class TUrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Handlers are registered with QDesktopServices for the whole process, one per scheme. A
    // catcher must exist before the first click whose address it is to take, and must live until
    // the result is compared.
    explicit TUrlCatcher(const QStringList &schemes) : Schemes(schemes)
    {
        for (const QString &scheme : Schemes)
            QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
    ~TUrlCatcher() override
    {
        // The schemes are given back here, so one test's catcher takes no address opened in a
        // later test.
        for (const QString &scheme : Schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    // Addresses in the order they were opened, as QUrl writes them. Tests compare them with the
    // label's text, so that text has to come through QUrl unchanged, as the addresses in Given do.
    QStringList Opened;

public slots:
    // QDesktopServices calls this by the name "Open" given at registration. It has to stay a slot
    // with a single QUrl parameter; renaming it alone would still compile but nothing would be
    // caught.
    void Open(const QUrl &url) { Opened.append(url.toString()); }

private:
    QStringList Schemes;
};
} // namespace

// Each test makes its own window, so counters and history start afresh and no test depends on
// another. Where a test uses TScriptedRandom, it is declared before the window, so that it is in
// place for whatever the constructor does and outlives the window. A slot ending in _data supplies
// the rows for the slot of the same name, which Qt Test runs once per row.
class AboutTest : public QObject
{
    Q_OBJECT

private slots:
    void aNewWindowShowsNothingAndHasCountedNothing();
    void theFirstOpeningDrawsAmongAllSayingsAndCountsOne();
    void aNewDrawPassesOverSayingsShownMoreOften();
    void pagingReplaysThisOpeningWithoutCounting_data();
    void pagingReplaysThisOpeningWithoutCounting();
    void aNewOpeningStartsAFreshHistoryWhileTheCountersGoOn();
    void thirtyFourDrawsShowEverySayingOnceAndThenAnyMayFollow();
    void noSayingComesRoundAgainBeforeAllOthersHave_data();
    void noSayingComesRoundAgainBeforeAllOthersHave();

    void creditsGoToTheProjectAndAddressesHideWhenNotGiven_data();
    void creditsGoToTheProjectAndAddressesHideWhenNotGiven();
    void theBuildsCreditsNameNoPlaceholderAndLinkSomewhere();
    void clickingAnAddressOpensExactlyItsText_data();
    void clickingAnAddressOpensExactlyItsText();
    void aPressThatLeavesTheAddressOpensNothing();

    void theWindowOpensAtItsPlaceWithItsSizeAndCaption();
    void controlsStandWhereLaidOut_data();
    void controlsStandWhereLaidOut();
    void labelsStandWhereLaidOutAndShowTheirWholeText_data();
    void labelsStandWhereLaidOutAndShowTheirWholeText();
    void anchoredControlsFollowTheWindowsSize_data();
    void anchoredControlsFollowTheWindowsSize();
    void zoomedEveryControlAndTextIsItsDesignZoomed_data();
    void zoomedEveryControlAndTextIsItsDesignZoomed();
    void aWindowZoomedBeforeItOpensIsLaidOutAsOneZoomedWhileOpen_data();
    void aWindowZoomedBeforeItOpensIsLaidOutAsOneZoomedWhileOpen();

    void enterClosesTheWindowThroughTheOkButton();
    void tabGoesFromOkToBackToSayingToForward();
    void theSayingCannotBeEditedAndWrapsInsideItsBox();
    void selectedWordsOfTheSayingAreNeverDraggedAndTheWindowAnswers_data();
    void selectedWordsOfTheSayingAreNeverDraggedAndTheWindowAnswers();
    void pagingButtonsAndAddressesCarryTheirLook();

    void assistiveTechnologyHearsWhatPagingDoes();
    void assistiveTechnologyFollowsTheAddressesAsLinks_data();
    void assistiveTechnologyFollowsTheAddressesAsLinks();
};

void AboutTest::aNewWindowShowsNothingAndHasCountedNothing()
{
    TScriptedRandom random;
    TAboutForm form;
    QCOMPARE(form.showCounters(), QVector<int>(34, 0));
    QCOMPARE(form.history(), QVector<int>());
    // -1 stands for no place in the history. The first opening moves it to 0, the index of the one
    // saying it has added.
    QCOMPARE(form.historyPointer(), -1);
    QCOMPARE(Shown(form), -1);
    // Making the window only seeds the program's own source; nothing is drawn yet.
    QCOMPARE(random.Draws.size(), size_t(0));
}

void AboutTest::theFirstOpeningDrawsAmongAllSayingsAndCountsOne()
{
    TScriptedRandom random;
    TAboutForm form;
    // The number is queued after the window is made and before it is shown: the opening itself
    // takes it.
    random.Script(7);
    form.show();

    // A recorded draw holds the size of the range and the number that came out, here 7 out of 34.
    // It is compared straight after show(), with no waiting, so the draw has to happen inside
    // show().
    QCOMPARE(random.Draws, std::vector<TDraw>({{34, 7}}));
    QCOMPARE(Shown(form), 7);
    QCOMPARE(form.showCounters(), CountedOnce({7}));
    QCOMPARE(form.history(), QVector<int>({7}));
    QCOMPARE(form.historyPointer(), 0);
}

void AboutTest::aNewDrawPassesOverSayingsShownMoreOften()
{
    TScriptedRandom random;
    TAboutForm form;
    // The opening takes the first 7. The click forward then draws 7 twice and refuses it each
    // time, because its counter is 1 while others are still at 0, and takes 12. That makes four
    // draws for two sayings shown.
    random.Script({7, 7, 7, 12});
    form.show();
    QTest::mouseClick(Button(form, "NextBtn"), Qt::LeftButton);

    QVERIFY(random.ScriptUsedUp());
    QCOMPARE(random.Draws.size(), size_t(4));
    QCOMPARE(Shown(form), 12);
    // A refused draw must leave the counters alone: 7 came up three times and still counts once.
    QCOMPARE(form.showCounters(), CountedOnce({7, 12}));
}

void AboutTest::pagingReplaysThisOpeningWithoutCounting_data()
{
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QList<int>>("shown"); // at the opening, then after each click

    QTest::newRow("back at once does nothing") << QList<int>{5} << "<" << QList<int>{5, 5};
    // The opening shows 4 and two clicks draw 9 and 20. Two clicks back replay 9 and 4, and two
    // forward replay 9 and 20, so five sayings follow the first draw's while only three numbers
    // are used.
    QTest::newRow("forward twice, back twice, forward twice")
        << QList<int>{4, 9, 20} << ">><<>>" << QList<int>{4, 9, 20, 9, 4, 9, 20};
    // After 2 and 30, the first click back returns to 2 and the next two stay there. One click
    // forward must then reach 30 at once: clicks back at the start may not pile up.
    QTest::newRow("back stops at the first saying")
        << QList<int>{2, 30} << "><<<>" << QList<int>{2, 30, 2, 2, 2, 30};
    // The history is 0, 33 when the third click replays 33. That is its end, so the fourth click
    // has nothing to replay and draws 17.
    QTest::newRow("forward past the replay draws anew")
        << QList<int>{0, 33, 17} << "><>>" << QList<int>{0, 33, 0, 33, 17};
}

void AboutTest::pagingReplaysThisOpeningWithoutCounting()
{
    QFETCH(QList<int>, draws);
    QFETCH(QString, clicks);
    QFETCH(QList<int>, shown);

    TScriptedRandom random;
    TAboutForm form;
    for (int n : draws)
        random.Script(n);
    form.show();
    // The opening's saying comes first, so the expected list is one longer than the string of
    // clicks.
    QList<int> seen{Shown(form)};
    Page(form, clicks, seen);

    QCOMPARE(seen, shown);
    // The two checks together fix the number of draws: the script used up means none too few, and
    // the size of the record means none too many. A replay that drew again would fail here even if
    // it showed the right saying.
    QVERIFY(random.ScriptUsedUp());
    QCOMPARE(random.Draws.size(), size_t(draws.size()));
    QCOMPARE(form.showCounters(), CountedOnce(draws));
    // The history holds each drawn saying once, in the order drawn. Going back and forth moves the
    // pointer but adds nothing.
    QCOMPARE(form.history(), QVector<int>(draws.begin(), draws.end()));
}

void AboutTest::aNewOpeningStartsAFreshHistoryWhileTheCountersGoOn()
{
    TScriptedRandom random;
    TAboutForm form;
    random.Script({1, 2});
    form.show();
    QTest::mouseClick(Button(form, "NextBtn"), Qt::LeftButton);
    // Closing only hides the window. The same object is shown again below, which is how the
    // counters can carry over while the history is begun anew.
    CloseWithOk(form);
    QVERIFY(!form.isVisible());
    QCOMPARE(Shown(form), 2); // the box keeps its text while hidden

    // 2 has been shown already and 3 has not.
    random.Script({2, 3});
    form.show();
    QCOMPARE(Shown(form), 3);
    QCOMPARE(form.history(), QVector<int>({3}));
    // The new history holds only 3, so the pointer is at 0 and the click back below stays on 3. If
    // the old history were kept, that click would bring back 2 from the previous opening.
    QCOMPARE(form.historyPointer(), 0);

    QList<int> seen;
    Page(form, QStringLiteral("<"), seen);
    QCOMPARE(seen, QList<int>({3}));
    QVERIFY(random.ScriptUsedUp());
    QCOMPARE(form.showCounters(), CountedOnce({1, 2, 3}));
}

void AboutTest::thirtyFourDrawsShowEverySayingOnceAndThenAnyMayFollow()
{
    TScriptedRandom random(34);
    TAboutForm form;
    form.show();
    QList<int> seen{Shown(form)};
    // The opening and 33 clicks make 34 sayings. Nothing is scripted, so the draws may repeat and
    // the window itself has to pass over sayings already shown.
    Page(form, QString(33, u'>'), seen);

    QCOMPARE(form.showCounters(), QVector<int>(34, 1));
    QList<int> sorted = seen;
    std::sort(sorted.begin(), sorted.end());
    QList<int> all(34);
    std::iota(all.begin(), all.end(), 0);
    // Sorted, the sayings seen must be exactly 0 to 33. The counters above say what was counted;
    // this says that the same sayings really stood in the box.
    QCOMPARE(sorted, all);

    // With every counter even again, the one just shown is as welcome as any other.
    const int last = seen.last();
    // All counters are at 1, so 1 is also the least and the saying just shown is taken at the
    // first draw. Its counter goes to 2.
    random.Script(last);
    QTest::mouseClick(Button(form, "NextBtn"), Qt::LeftButton);
    QCOMPARE(Shown(form), last);
    QCOMPARE(form.showCounters()[last], 2);
}

void AboutTest::noSayingComesRoundAgainBeforeAllOthersHave_data()
{
    QTest::addColumn<uint>("seed");
    QTest::newRow("seed 1") << 1u;
    QTest::newRow("seed 2") << 2u;
    QTest::newRow("seed 3") << 3u;
}

void AboutTest::noSayingComesRoundAgainBeforeAllOthersHave()
{
    QFETCH(uint, seed);
    TScriptedRandom random(seed);
    // The user's choices come from a generator of their own, so they take no numbers from the
    // window's draws. With both seeded from the row, a failing seed fails the same way every time.
    std::mt19937 user(seed); // what the user does: how long each opening lasts, which button
    TAboutForm form;

    int newDraws = 0;
    // Every step either replays (no counter moves) or counts one saying that was shown least.
    auto check = [&](const QVector<int> &before, const char *step) {
        const QVector<int> &after = form.showCounters();
        // The least is taken from the counters before the step. With counters 1, 0, 1 only the
        // second saying may grow; with 1, 1, 1 any may.
        const int least = *std::min_element(before.begin(), before.end());
        int grown = 0;
        for (int i = 0; i < after.size(); ++i) {
            if (after[i] == before[i])
                continue;
            ++grown;
            // QVERIFY2 and QCOMPARE return only from this lambda, not from the test. That is why
            // each call of check is followed by a look at currentTestFailed(); without it the
            // loops would run on after a failure.
            QVERIFY2(after[i] == before[i] + 1 && before[i] == least, step);
            QCOMPARE(Shown(form), i);
        }
        QVERIFY2(grown <= 1, step);
        newDraws += grown;
    };

    for (int opening = 0; opening < 60; ++opening) {
        // A copy, since the counters change under the next step and check needs them as they were.
        QVector<int> before = form.showCounters();
        form.show();
        check(before, "opening");
        if (QTest::currentTestFailed())
            return;
        // An opening gets from 0 to 8 clicks, so some may be closed straight away and others paged
        // at length.
        const int clicks = std::uniform_int_distribution<int>(0, 8)(user);
        for (int c = 0; c < clicks; ++c) {
            before = form.showCounters();
            // 0 is back, 1 and 2 are forward: two clicks in three go forward on average. Back
            // clicks are needed to make replays, and the surplus forward ones run past them into
            // new draws.
            const bool forward = std::uniform_int_distribution<int>(0, 2)(user) > 0;
            QTest::mouseClick(Button(form, forward ? "NextBtn" : "PrevBtn"), Qt::LeftButton);
            check(before, forward ? "forward" : "back");
            if (QTest::currentTestFailed())
                return;
        }
        CloseWithOk(form);
    }
    const QVector<int> &counters = form.showCounters();
    // The sum of the counters must equal the growth seen step by step. A counter that moved
    // between steps, for instance while the window was being closed, would show up here.
    QCOMPARE(std::accumulate(counters.begin(), counters.end(), 0), newDraws);
    // More than 68 draws are needed. The 60 openings give at most one each, so at least nine have
    // to come from clicks forward.
    QVERIFY(newDraws > 2 * 34); // long enough to have come round more than twice
}

void AboutTest::creditsGoToTheProjectAndAddressesHideWhenNotGiven_data()
{
    QTest::addColumn<QString>("author");
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QString>("url1");
    QTest::addColumn<QString>("url2");
    QTest::addColumn<QString>("authorLine");
    QTest::addColumn<QString>("artistLine");

    const QString team = QStringLiteral("разработчики Тимпаро");
    QTest::newRow("nothing given") << ""
                                   << ""
                                   << ""
                                   << "" << team << team;
    // Spaces and a tab count as nothing given: the credit falls back to the project's developers
    // and the address is hidden, just as for empty strings.
    QTest::newRow("blanks only") << " "
                                 << "\t"
                                 << "  "
                                 << " " << team << team;
    QTest::newRow("everything given")
        << Given.Author << Given.Artist << Given.Url1 << Given.Url2 << Given.Author << Given.Artist;
    // This row and the next give one name and one address each, crosswise, so a fallback or a
    // hidden label tied to the wrong field is noticed.
    QTest::newRow("the author and the second address") << Given.Author << ""
                                                       << "" << Given.Url2 << Given.Author << team;
    QTest::newRow("the artist and the first address")
        << "" << Given.Artist << Given.Url1 << "" << team << Given.Artist;
}

void AboutTest::creditsGoToTheProjectAndAddressesHideWhenNotGiven()
{
    QFETCH(QString, author);
    QFETCH(QString, artist);
    QFETCH(QString, url1);
    QFETCH(QString, url2);
    QFETCH(QString, authorLine);
    QFETCH(QString, artistLine);
    TScriptedRandom random;
    TAboutForm form(nullptr, {author, artist, url1, url2});
    form.show();
    // The clicks below are sent to windowHandle(), the native window, so it has to be on screen
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QCOMPARE(Control<QLabel>(form, "Label2")->text(), QStringLiteral("Программа: ") + authorLine);
    QCOMPARE(Control<QLabel>(form, "Label7")->text(), QStringLiteral("Графика: ") + artistLine);

    // A given address is shown as given; one not given is not there to be clicked at all.
    TUrlCatcher catcher({"http", "https"});
    const QString urls[] = {url1, url2};
    QStringList opened;
    for (int i = 0; i < 2; ++i) {
        QLabel *link = Control<QLabel>(form, QLatin1String(LinkLabels[i]));
        const bool given = !urls[i].trimmed().isEmpty();
        QCOMPARE(link->isVisible(), given);
        if (given) {
            QCOMPARE(link->text(), urls[i]);
            opened.append(urls[i]);
        }
        // The click is sent whether or not the label is visible, at a point 5 pixels inside its
        // corner. The label keeps its geometry while hidden, so for an address not given the click
        // falls where the link would have been and must open nothing.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                          link->geometry().topLeft() + QPoint(5, 5));
    }
    QCOMPARE(catcher.Opened, opened);
}

void AboutTest::theBuildsCreditsNameNoPlaceholderAndLinkSomewhere()
{
    TScriptedRandom random;
    // No credits are passed, so the window shows those the program was built with. The checks
    // therefore hold for what a credit may be and not for one fixed text.
    TAboutForm form;
    form.show();

    for (QLabel *label : form.findChildren<QLabel *>()) {
        for (const char *placeholder : {"Автор А.", "Имя Фамилия", "example.org", "example.com"})
            QVERIFY2(!label->text().contains(QString::fromUtf8(placeholder)),
                     qPrintable(label->text()));
    }
    for (const char *name : {"Label2", "Label7"}) {
        const QString credit = Control<QLabel>(form, QLatin1String(name))->text();
        // Everything after the first colon is the name: "Программа: Иванов" leaves "Иванов". A
        // line with only its heading would leave nothing and fail.
        QVERIFY2(!credit.section(u':', 1).trimmed().isEmpty(), qPrintable(credit));
    }
    // A link on show leads to a web address; an empty one would be no link at all.
    for (const char *name : LinkLabels) {
        QLabel *link = Control<QLabel>(form, QLatin1String(name));
        if (!link->isVisible())
            continue;
        // Strict mode rejects a malformed address; the default tolerant mode would mend some
        // mistakes and let them pass.
        const QUrl url(link->text(), QUrl::StrictMode);
        QVERIFY2(url.isValid() && url.scheme().startsWith(u"http") && !url.host().isEmpty(),
                 qPrintable(link->text()));
    }
}

void AboutTest::clickingAnAddressOpensExactlyItsText_data()
{
    // These rows also serve assistiveTechnologyFollowsTheAddressesAsLinks, so a row added here
    // runs in both tests.
    QTest::addColumn<QString>("name");
    QTest::newRow("first address") << "Label3";
    QTest::newRow("second address") << "Label6";
}

void AboutTest::clickingAnAddressOpensExactlyItsText()
{
    QFETCH(QString, name);
    TScriptedRandom random;
    TAboutForm form(nullptr, Given);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QLabel *label = Control<QLabel>(form, name);
    const int before = Shown(form);

    // The scheme comes from the label itself, so the catcher takes exactly the kind of address the
    // click is to open and no browser starts.
    TUrlCatcher catcher({QUrl(label->text()).scheme()});
    // Through the window, so the click lands on whatever lies at that place.
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, label->geometry().center());

    QCOMPARE(catcher.Opened, QStringList({label->text()}));
    QVERIFY(form.isVisible());
    QCOMPARE(Shown(form), before);
    // The one draw is the opening's. A click on an address may neither page nor draw a new saying.
    QCOMPARE(random.Draws.size(), size_t(1));
}

void AboutTest::aPressThatLeavesTheAddressOpensNothing()
{
    TScriptedRandom random;
    TAboutForm form(nullptr, Given);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QLabel *label = Control<QLabel>(form, "Label3");
    TUrlCatcher catcher({QUrl(label->text()).scheme()});

    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, label->geometry().center());
    // The button goes down on the address and comes up 20 pixels right of and below its corner,
    // about (219, 143) for the label as laid out. The second address starts at x 343, so neither
    // link is under the release. An address that opened on the press would fail here.
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {},
                        label->geometry().bottomRight() + QPoint(20, 20));
    QCOMPARE(catcher.Opened, QStringList());
}

void AboutTest::theWindowOpensAtItsPlaceWithItsSizeAndCaption()
{
    TScriptedRandom random;
    // A dialog with a parent is centred over it unless it keeps a place of its own.
    QWidget mainWindow;
    // Centred over this parent, the window would open near (640, 472): 400 + (999 - 518) / 2 and
    // 300 + (742 - 398) / 2. That is far from the expected (271, 143), so the test can tell the
    // two apart.
    mainWindow.setGeometry(400, 300, 999, 742);
    mainWindow.show();
    TAboutForm form(&mainWindow);
    form.show();

    QCOMPARE(form.windowTitle(), QStringLiteral("О программе"));
    QCOMPARE(form.geometry(), QRect(271, 143, 518, 398));
    // Differing minimum and maximum sizes mean the user can resize the window, which the anchors
    // of the controls are there for.
    QVERIFY(form.minimumSize() != form.maximumSize());
}

void AboutTest::controlsStandWhereLaidOut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // All places are for the window at 518 by 398 and zoom 1. The box touches both paging buttons:
    // 20 + 30 = 50 on its left, 50 + 413 = 463 on its right. The forward button is 2 pixels
    // shorter than the back button, and the resized rows further down keep that difference.
    QTest::newRow("OK button") << "BitBtn1" << QRect(130, 322, 249, 48);
    QTest::newRow("back button") << "PrevBtn" << QRect(20, 164, 30, 132);
    QTest::newRow("saying box") << "Memo1" << QRect(50, 164, 413, 132);
    QTest::newRow("forward button") << "NextBtn" << QRect(463, 164, 30, 130);
}

void AboutTest::controlsStandWhereLaidOut()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    TScriptedRandom random;
    TAboutForm form;
    form.show();
    QCOMPARE(Control<QWidget>(form, name)->geometry(), geometry);
}

void AboutTest::labelsStandWhereLaidOutAndShowTheirWholeText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    QTest::newRow("title") << "Label1" << QRect(190, 16, 158, 20)
                           << QStringLiteral("Тренажер \"Тимпаро\" v1.0");
    QTest::newRow("author") << "Label2" << QRect(180, 40, 179, 20)
                            << QStringLiteral("Программа: ") + Given.Author;
    QTest::newRow("first address") << "Label3" << QRect(24, 104, 176, 20) << Given.Url1;
    QTest::newRow("sayings heading")
        << "Label4" << QRect(49, 130, 106, 20) << QStringLiteral("Мудрые мысли");
    QTest::newRow("year") << "Label5" << QRect(240, 80, 45, 20) << QStringLiteral("2021 г.");
    QTest::newRow("artist") << "Label7" << QRect(178, 60, 172, 20)
                            << QStringLiteral("Графика: ") + Given.Artist;
    QTest::newRow("second address") << "Label6" << QRect(343, 104, 150, 20) << Given.Url2;
}

void AboutTest::labelsStandWhereLaidOutAndShowTheirWholeText()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    TScriptedRandom random;
    TAboutForm form(nullptr, Given);
    form.show();
    QLabel *label = Control<QLabel>(form, name);

    QCOMPARE(label->text(), text);
    // The corner and the height must be exact and only the width may differ, so a label that needs
    // more room grows to the right.
    QCOMPARE(label->pos(), geometry.topLeft());
    QCOMPARE(label->height(), geometry.height());
    // As wide as laid out, or wider where this face needs more room for the text.
    QVERIFY2(label->width() >= geometry.width(), qPrintable(QString::number(label->width())));
    QVERIFY2(
        label->width() >= label->sizeHint().width(),
        qPrintable(QStringLiteral("%1 < %2").arg(label->width()).arg(label->sizeHint().width())));
}

void AboutTest::anchoredControlsFollowTheWindowsSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");

    const QSize larger(718, 498), smaller(418, 348), designed(518, 398);
    // The window is 200 wider and 100 taller than designed. The OK button moves down with the
    // bottom edge, 322 + 100 = 422, and stretches with the right one, 249 + 200 = 449.
    QTest::newRow("larger: OK button") << larger << "BitBtn1" << QRect(130, 422, 449, 48);
    QTest::newRow("larger: back button") << larger << "PrevBtn" << QRect(20, 164, 30, 232);
    QTest::newRow("larger: saying box") << larger << "Memo1" << QRect(50, 164, 613, 232);
    // The forward button keeps its width and moves with the right edge, 463 + 200 = 663, while its
    // height grows from 130 to 230.
    QTest::newRow("larger: forward button") << larger << "NextBtn" << QRect(663, 164, 30, 230);
    // Now 100 narrower and 50 lower than designed: the OK button goes up to 272 and shrinks to
    // 149. The anchors have to work in both directions.
    QTest::newRow("smaller: OK button") << smaller << "BitBtn1" << QRect(130, 272, 149, 48);
    QTest::newRow("smaller: back button") << smaller << "PrevBtn" << QRect(20, 164, 30, 82);
    QTest::newRow("smaller: saying box") << smaller << "Memo1" << QRect(50, 164, 313, 82);
    QTest::newRow("smaller: forward button") << smaller << "NextBtn" << QRect(363, 164, 30, 80);
    QTest::newRow("back as laid out: OK button")
        << designed << "BitBtn1" << QRect(130, 322, 249, 48);
    QTest::newRow("back as laid out: saying box")
        << designed << "Memo1" << QRect(50, 164, 413, 132);
    QTest::newRow("back as laid out: forward button")
        << designed << "NextBtn" << QRect(463, 164, 30, 130);
}

void AboutTest::anchoredControlsFollowTheWindowsSize()
{
    QFETCH(QSize, size);
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    TScriptedRandom random;
    TAboutForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWidget *control = Control<QWidget>(form, name);

    // By way of another size, so that a layout that adds up changes would drift.
    form.resize(600, 450);
    // The window system may apply a new size later, so the size is waited for. Without the wait,
    // the second resize could overtake the first and the detour would test nothing.
    QTRY_COMPARE(form.size(), QSize(600, 450));
    form.resize(size);
    QTRY_COMPARE(form.size(), size);
    QCOMPARE(control->geometry(), geometry);
}

void AboutTest::zoomedEveryControlAndTextIsItsDesignZoomed_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<QSize>("size");
    QTest::newRow("half") << 0.5 << QSize(259, 199);
    // 518 and 398 at 0.75 end on half pixels, rounded up.
    QTest::newRow("three quarters") << 0.75 << QSize(389, 299);
    // 103.6 and 79.6 round to 104 and 80. At so small a zoom much is lost to rounding, which makes
    // the return to 1.0 a hard test.
    QTest::newRow("a fifth") << 0.2 << QSize(104, 80);
}

void AboutTest::zoomedEveryControlAndTextIsItsDesignZoomed()
{
    QFETCH(qreal, zoom);
    QFETCH(QSize, size);
    TScriptedRandom random;
    TAboutForm form(nullptr, Given);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Every descendant is taken, and the form itself, since a child may inherit its font or have
    // one of its own.
    QList<QWidget *> texts = form.findChildren<QWidget *>();
    texts.prepend(&form);
    QHash<QWidget *, int> designedPixels;
    // QFontInfo gives the pixel size really in use. The font's own pixelSize() is -1 when the size
    // was set in points.
    for (QWidget *text : texts)
        designedPixels.insert(text, QFontInfo(text->font()).pixelSize());
    QHash<QWidget *, QRect> designedPlaces;
    // Only direct children: what lies deeper, such as the viewport of the saying box, is placed by
    // its own parent and need not follow the zoom to the pixel.
    for (QWidget *control : form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        designedPlaces.insert(control, control->geometry());
    QPushButton *ok = Button(form, "BitBtn1");
    const QSize designedIcon = ok->iconSize();
    const QSize designedSize = form.size();

    // As the window is zoomed for a screen too small for it, and then for one that holds it.
    const TZoom z(zoom);
    // Set by its name, through Qt's property system. If the form had no property "zoom", this
    // would only attach a value to the object and the size check below would fail.
    form.setProperty("zoom", zoom);
    QCOMPARE(form.size(), size);
    for (auto it = designedPlaces.cbegin(); it != designedPlaces.cend(); ++it)
        QCOMPARE(Named(it.key(), it.key()->geometry()), Named(it.key(), z.ToWindow(it.value())));
    for (auto it = designedPixels.cbegin(); it != designedPixels.cend(); ++it)
        QCOMPARE(Named(it.key(), QFontInfo(it.key()->font()).pixelSize()),
                 Named(it.key(), z.FontPixels(it.value())));
    QCOMPARE(ok->iconSize(), z.ToWindow(designedIcon));

    // Going back must give the design exactly, so each size has to be worked out from the design
    // and not from what is on screen. The back button's width of 30 becomes 23 at 0.75, and 23 /
    // 0.75 would come back as 31.
    form.setProperty("zoom", 1.0);
    QCOMPARE(form.size(), designedSize);
    for (auto it = designedPlaces.cbegin(); it != designedPlaces.cend(); ++it)
        QCOMPARE(Named(it.key(), it.key()->geometry()), Named(it.key(), it.value()));
    for (auto it = designedPixels.cbegin(); it != designedPixels.cend(); ++it)
        QCOMPARE(Named(it.key(), QFontInfo(it.key()->font()).pixelSize()),
                 Named(it.key(), it.value()));
    QCOMPARE(ok->iconSize(), designedIcon);
}

void AboutTest::aWindowZoomedBeforeItOpensIsLaidOutAsOneZoomedWhileOpen_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("smaller") << 0.775;
    QTest::newRow("larger") << 1.45;
}

void AboutTest::aWindowZoomedBeforeItOpensIsLaidOutAsOneZoomedWhileOpen()
{
    QFETCH(qreal, zoom);
    TScriptedRandom random;
    // Names longer than the layout was made for, whose labels are widened for them.
    const TCredits longNames{QStringLiteral("Константинопольский Вениамин Аристархович"),
                             QStringLiteral("Ивановская-Петропавловская Мария"), Given.Url1,
                             Given.Url2};
    TAboutForm zoomedFirst(nullptr, longNames);
    zoomedFirst.SetZoom(zoom);
    zoomedFirst.show();
    TAboutForm openedFirst(nullptr, longNames);
    openedFirst.show();
    // Makes sure the long name really widened the label beyond its designed 179. Otherwise the
    // test would pass without having tried a widened label.
    QVERIFY(Control<QLabel>(openedFirst, "Label2")->width() > 179);
    std::vector<std::pair<QLabel *, QRect>> atOne;
    for (QLabel *label : openedFirst.findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        atOne.emplace_back(label, label->geometry());
    // The labels' places at zoom 1 are recorded above before this call, as the expected places are
    // worked out from them.
    openedFirst.SetZoom(zoom);

    // Each label where the zoom puts the place it had, widened as it was: by its edges.
    const auto zoomed = [zoom](int designed) { return qRound(designed * zoom); };
    for (const auto &[label, place] : atOne) {
        // Edges are rounded, not sizes. An address label from 104 to 124 has its edges at 80.6 and
        // 96.1 at zoom 0.775, so at 81 and 96, and is 15 high, though 20 * 0.775 is 15.5.
        const QRect expected(zoomed(place.left()), zoomed(place.top()),
                             zoomed(place.left() + place.width()) - zoomed(place.left()),
                             zoomed(place.top() + place.height()) - zoomed(place.top()));
        QCOMPARE(label->geometry(), expected);
    }

    QCOMPARE(zoomedFirst.size(), openedFirst.size());
    for (QWidget *control : openedFirst.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // The twin is found by object name, so each direct child of the form needs a name that no
        // other control has.
        const QWidget *twin = Control<QWidget>(zoomedFirst, control->objectName());
        QCOMPARE(twin->geometry(), control->geometry());
        QCOMPARE(twin->font().pixelSize(), control->font().pixelSize());
    }
}

void AboutTest::enterClosesTheWindowThroughTheOkButton()
{
    TScriptedRandom random;
    TAboutForm form;
    form.show();
    QPushButton *ok = Button(form, "BitBtn1");
    QVERIFY(ok->isDefault());
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(!ok->icon().isNull());

    // The key goes to the form and not to the button, so it is the dialog that has to pass it on
    // to its default button.
    QTest::keyClick(&form, Qt::Key_Return);
    QVERIFY(!form.isVisible());
    // Accepted shows that the OK button closed the window: closing by Escape would hide it just
    // the same, but with the result Rejected.
    QCOMPARE(form.result(), int(QDialog::Accepted));
}

void AboutTest::tabGoesFromOkToBackToSayingToForward()
{
    TScriptedRandom random;
    TAboutForm form;
    form.show();
    form.activateWindow();
    // Without an active window there is no focus widget, and the loop below would work on a null
    // pointer.
    QVERIFY(QTest::qWaitForWindowActive(&form));

    Button(form, "BitBtn1")->setFocus();
    QStringList visited;
    for (int i = 0; i < 4; ++i) {
        // Each Tab goes to whichever control has the focus by then. The fourth must come back to
        // OK, which shows that the order is a closed ring, and the saying box must let Tab through
        // instead of taking it as text.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, QStringList({"PrevBtn", "Memo1", "NextBtn", "BitBtn1"}));
}

void AboutTest::theSayingCannotBeEditedAndWrapsInsideItsBox()
{
    TScriptedRandom random;
    TAboutForm form;
    // The longest saying is the one most likely to overflow the box, so both the wrapping and the
    // scroll bar are tried at their hardest. Its index is scripted below, and the opening shows
    // it.
    const auto longest =
        std::max_element(Sayings.begin(), Sayings.end(),
                         [](const QString &a, const QString &b) { return a.size() < b.size(); });
    random.Script(int(longest - Sayings.begin()));
    form.show();
    QPlainTextEdit *memo = Memo(form);

    QTest::keyClicks(memo, QStringLiteral("abc"));
    QTest::keyClick(memo, Qt::Key_Backspace);
    QTest::keyClick(memo, Qt::Key_Delete);
    QCOMPARE(memo->toPlainText(), *longest);

    // A horizontal range of 0 means no line is wider than the box. What does not fit has to go
    // downwards, so the vertical bar must be there.
    QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
    QVERIFY(memo->verticalScrollBar()->isVisible());
}

void AboutTest::selectedWordsOfTheSayingAreNeverDraggedAndTheWindowAnswers_data()
{
    // What a pupil's hand does after a double click has selected a word: presses on it and moves
    // away, with a second button pressed and released on the way, or lets go and double-clicks.
    QTest::addColumn<bool>("secondButton");
    QTest::addColumn<bool>("doubleClickAfter");
    QTest::newRow("a move with the right button pressed on the way") << true << false;
    QTest::newRow("a move, then a quick double click") << false << true;
}

void AboutTest::selectedWordsOfTheSayingAreNeverDraggedAndTheWindowAnswers()
{
    QFETCH(bool, secondButton);
    QFETCH(bool, doubleClickAfter);
    TScriptedRandom random;
    random.Script(0);
    TAboutForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QPlainTextEdit *memo = Memo(form);
    QWindow *window = form.windowHandle();
    // textCursor() returns a copy, so moving it to position 2 only serves to find a point on
    // screen; the box's own cursor and selection stay untouched.
    QTextCursor inWord = memo->textCursor();
    inWord.setPosition(2);
    // A point inside the first word, in the window's pixels, and one above the box.
    const QPoint wordInBox = memo->cursorRect(inWord).center();
    // cursorRect() counts from the box's viewport while the mouse events below go to the window,
    // so the point has to be mapped to the form.
    const QPoint word = memo->viewport()->mapTo(&form, wordInBox);
    const QPoint above = word - QPoint(0, 60);

    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, word);
    const QString selectedWord = memo->textCursor().selectedText();
    QVERIFY(!selectedWord.isEmpty());
    // Past a third click's time, which would select the whole saying.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    // A drag of the selection would keep it as it was; the press starts a new one instead, from
    // where it went down up to the box's first line. (The offscreen platform ends a drag at once;
    // on the desktop's it was an event loop that never ended.)
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, word);
    // Six moves of 10 pixels end 60 above the word, at the point where the button is then
    // released. The right button goes down and up at the third step, 30 above, exactly where the
    // pointer is at that moment.
    for (int step = 1; step <= 6; ++step) {
        QTest::mouseMove(window, word - QPoint(0, 10 * step));
        if (secondButton && step == 3) {
            QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, word - QPoint(0, 30));
            QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, word - QPoint(0, 30));
        }
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, above);
    // The anchor stays where the left button went down and the moving end is at the start of the
    // text, as the pointer left the box at the top. The right button on the way must not have
    // changed either.
    QCOMPARE(memo->textCursor().anchor(), memo->cursorForPosition(wordInBox).position());
    QCOMPARE(memo->textCursor().position(), 0);
    if (doubleClickAfter) {
        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, word);
        // The same word is selected again, so the box has not been left believing that a button is
        // still held or a drag still going on.
        QCOMPARE(memo->textCursor().selectedText(), selectedWord);
    }

    // Nothing was moved or dropped within the text, and Escape still closes the window, so it
    // still answers the keyboard.
    QCOMPARE(memo->toPlainText(), Sayings[0]);
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(!form.isVisible());
}

void AboutTest::pagingButtonsAndAddressesCarryTheirLook()
{
    TScriptedRandom random;
    TAboutForm form(nullptr, Given);

    QCOMPARE(Button(form, "PrevBtn")->text(), QStringLiteral("<"));
    QCOMPARE(Button(form, "NextBtn")->text(), QStringLiteral(">"));
    for (const char *name : {"PrevBtn", "NextBtn"})
        QCOMPARE(Button(form, name)->font().pixelSize(), 25);

    for (const char *name : LinkLabels) {
        QLabel *link = Control<QLabel>(form, QLatin1String(name));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(link->font().underline());
        // The colours are compared with the form's own palette and not with fixed values, so the
        // test holds under any desktop theme.
        QCOMPARE(link->palette().color(QPalette::WindowText),
                 form.palette().color(QPalette::Highlight));
    }
    QPlainTextEdit *memo = Memo(form);
    QCOMPARE(memo->palette().color(QPalette::Base), form.palette().color(QPalette::Button));
}

void AboutTest::assistiveTechnologyHearsWhatPagingDoes()
{
    TAboutForm form;
    // The names can be asked for without showing the window, so no saying is drawn here and no
    // scripted source is needed. Qt would otherwise offer the button's text, and a screen reader
    // would have only "<" to say.
    QCOMPARE(
        QAccessible::queryAccessibleInterface(Button(form, "PrevBtn"))->text(QAccessible::Name),
        QStringLiteral("Предыдущая мысль"));
    QCOMPARE(
        QAccessible::queryAccessibleInterface(Button(form, "NextBtn"))->text(QAccessible::Name),
        QStringLiteral("Следующая мысль"));
    // What is seen stays as it was.
    QCOMPARE(Button(form, "PrevBtn")->text(), QStringLiteral("<"));
    QCOMPARE(Button(form, "NextBtn")->text(), QStringLiteral(">"));
}

void AboutTest::assistiveTechnologyFollowsTheAddressesAsLinks_data()
{
    clickingAnAddressOpensExactlyItsText_data();
}

void AboutTest::assistiveTechnologyFollowsTheAddressesAsLinks()
{
    QFETCH(QString, name);
    TScriptedRandom random;
    TAboutForm form(nullptr, Given);
    form.show();
    QLabel *label = Control<QLabel>(form, name);
    QAccessibleInterface *link = QAccessible::queryAccessibleInterface(label);
    QCOMPARE(link->role(), QAccessible::Link);
    // The address is both the name and the value, so it can be read whichever of the two a screen
    // reader asks for.
    QCOMPARE(link->text(QAccessible::Name), label->text());
    QCOMPARE(link->text(QAccessible::Value), label->text());
    QVERIFY(link->state().linked);
    QVERIFY(QUrl(label->text()).isValid());

    TUrlCatcher catcher({QUrl(label->text()).scheme()});
    // The link is followed through its accessible action, with no mouse involved. The result is
    // waited for, as the address need not be opened before doAction() returns.
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(catcher.Opened, QStringList({label->text()}));
    QVERIFY(form.isVisible());
}

// QTEST_MAIN creates the QApplication that the windows need and runs the slots. AboutTest and
// TUrlCatcher are declared with Q_OBJECT in a .cpp file, so their moc code has to be included
// after it.
QTEST_MAIN(AboutTest)
#include "tst_about.moc"
