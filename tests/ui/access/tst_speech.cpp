// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards the task read aloud: the sentence a click, a tap or the window's slot asks to be said
// for each task colour and level; that nothing is said on its own; that without speech the
// title stays plain text; that a tap during a feedback waits for it; that the speaker starts
// only once the first frame is up. The sentence's words are tested in tests/game/tst_phrases,
// the choice of a voice in tst_russianvoice. Does not talk to a real speech service (the
// end-to-end test does).
#include "graphicscolor.h"
#include "laidoutsize.h"
#include "programlook.h"
#include "pupilinput.h"
#include "recordingspeaker.h"

#include <QAccessible>
#include <QLabel>
#include <QTimer>
#include <QtTest/QTest>
#include <qpa/qwindowsysteminterface.h>

#include <functional>

namespace {
QLabel *Title(TForm1 &form)
{
    return form.findChild<QLabel *>("Label1");
}

// A point on the title's text, whatever the level: the level's digit starts it.
QPoint OnTitle(TForm1 &form)
{
    QLabel *title = Title(form);
    return title->mapTo(&form, QPoint(20, title->height() / 2));
}

void Click(TForm1 &form, QPoint at)
{
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, at);
}

void Tap(TForm1 &form, QPoint at)
{
    QTest::touchEvent(form.windowHandle(), TouchScreen()).press(0, at);
    QTest::touchEvent(form.windowHandle(), TouchScreen()).release(0, at);
}

// Drags the tile by its middle until its centre is over the middle of the slot.
void DropInSlot(TForm1 &form, int num, int slot)
{
    Mouse().DragCentreTo(form, TileAt(form, num), SlotCentre(form, slot));
}

// What the pupil does to the title.
using TGesture = std::function<void(TForm1 &)>;

void PressTheHeadingByAssistiveTechnology(TForm1 &form)
{
    QAccessibleActionInterface *heading =
        QAccessible::queryAccessibleInterface(Title(form))->actionInterface();
    QVERIFY(heading);
    QCOMPARE(heading->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    heading->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
}

// Pressed on the title and let go below it, by the left button or a finger.
QPoint BelowTheTitle(TForm1 &form)
{
    return {OnTitle(form).x(), Title(form)->geometry().bottom() + 30};
}

bool HandPointer(TForm1 &form)
{
    return Title(form)->testAttribute(Qt::WA_SetCursor) &&
           Title(form)->cursor().shape() == Qt::PointingHandCursor;
}
} // namespace

Q_DECLARE_METATYPE(TGesture)

class SpeechTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseProgramFont(); }
    void init();
    void cleanup();

    void aClickOrATapOnTheTitleAsksForTheTask_data();
    void aClickOrATapOnTheTitleAsksForTheTask();
    void theWindowsSlotReadsTheTaskOnScreen();
    void onlyALeftPressLetGoOverTheTitleReads_data();
    void onlyALeftPressLetGoOverTheTitleReads();
    void nothingIsSaidOnItsOwn();
    void aTapDuringFeedbackIsHandledAfterIt();
    void withoutSpeechTheTitleIsPlainText();
    void theSpeakerStartsOnceTheFirstFrameIsUp();

private:
    std::unique_ptr<TRecordingSpeaker> Speaker;
    std::unique_ptr<TForm1> Form;
};

void SpeechTest::init()
{
    Speaker = std::make_unique<TRecordingSpeaker>();
    OpenWindow(Form, TestFeedback, ZebraLevel,
               [this](TForm1 &form) { form.SetSpeaker(Speaker.get()); });
}

void SpeechTest::cleanup()
{
    Form.reset();
    Speaker.reset();
}

void SpeechTest::aClickOrATapOnTheTitleAsksForTheTask_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("colour");
    QTest::addColumn<TGesture>("gesture");
    QTest::addColumn<QString>("sentence");
    const QString names[] = {QStringLiteral("синего"), QStringLiteral("серого"),
                             QStringLiteral("красного")};
    const std::pair<const char *, TGesture> gestures[] = {
        {"click", [](TForm1 &form) { Click(form, OnTitle(form)); }},
        {"tap", [](TForm1 &form) { Tap(form, OnTitle(form)); }},
        {"accessibility action", PressTheHeadingByAssistiveTechnology},
    };
    for (int colour = 0; colour < 3; ++colour)
        for (const auto &[how, gesture] : gestures) {
            QTest::addRow("level 1, %s, %s", qPrintable(names[colour]), how)
                << 1 << colour << gesture
                << QStringLiteral("Первый уровень. Собери слово из букв %1 цвета.")
                       .arg(names[colour]);
            QTest::addRow("level 9, %s, %s", qPrintable(names[colour]), how)
                << 9 << colour << gesture
                << QStringLiteral("Девятый уровень. Собери слово из букв %1 цвета.")
                       .arg(names[colour]);
        }
}

void SpeechTest::aClickOrATapOnTheTitleAsksForTheTask()
{
    QFETCH(int, level);
    QFETCH(int, colour);
    QFETCH(TGesture, gesture);
    QFETCH(QString, sentence);
    BuildLevelWithWord(*Form, level, QStringLiteral("ЛИСТ"), colour);
    QVERIFY(HandPointer(*Form));
    gesture(*Form);
    QCOMPARE(Speaker->Said, QStringList{sentence});
    // The title still shows the task as it did.
    QVERIFY(Title(*Form)->text().startsWith(QString::number(level) + QStringLiteral(". ")));
}

void SpeechTest::theWindowsSlotReadsTheTaskOnScreen()
{
    BuildLevelWithWord(*Form, 4, QStringLiteral("ЛИСТ"), 1);
    Form->ReadTaskAloud();
    QCOMPARE(Speaker->Said,
             QStringList{QStringLiteral("Четвёртый уровень. Собери слово из букв серого цвета.")});

    // Before the first level there is no task to read.
    TRecordingSpeaker speaker;
    TForm1 unshown;
    unshown.SetSpeaker(&speaker);
    unshown.ReadTaskAloud();
    QCOMPARE(speaker.Said, QStringList());
}

void SpeechTest::onlyALeftPressLetGoOverTheTitleReads_data()
{
    QTest::addColumn<TGesture>("gesture");
    QTest::addColumn<int>("readings");
    QTest::newRow("left click") << TGesture([](TForm1 &form) { Click(form, OnTitle(form)); }) << 1;
    // The second press comes as a double click.
    QTest::newRow("a double click reads twice") << TGesture([](TForm1 &form) {
        QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, OnTitle(form));
    }) << 2;
    QTest::newRow("right click") << TGesture([](TForm1 &form) {
        QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, OnTitle(form));
    }) << 0;
    QTest::newRow("middle click") << TGesture([](TForm1 &form) {
        QTest::mouseClick(form.windowHandle(), Qt::MiddleButton, {}, OnTitle(form));
    }) << 0;
    QTest::newRow("pressed on the title, let go below it") << TGesture([](TForm1 &form) {
        QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, OnTitle(form));
        QTest::mouseMove(form.windowHandle(), BelowTheTitle(form));
        QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, BelowTheTitle(form));
    }) << 0;
    QTest::newRow("a finger slid off the title") << TGesture([](TForm1 &form) {
        TFingers finger(form.windowHandle());
        finger.Press(0, OnTitle(form));
        finger.Move(0, BelowTheTitle(form), 1);
        finger.Release(0);
    }) << 0;
    QTest::newRow("click beside the title") << TGesture([](TForm1 &form) {
        Click(form, Title(form)->geometry().topRight() + QPoint(40, 20));
    }) << 0;
}

void SpeechTest::onlyALeftPressLetGoOverTheTitleReads()
{
    QFETCH(TGesture, gesture);
    QFETCH(int, readings);
    gesture(*Form);
    QCOMPARE(Speaker->Said.size(), readings);
    // Nothing else came of it.
    QVERIFY(!Form->Game().MPressed());
    QCOMPARE(Form->Game().Answer, QVector<int>(5, -1));
}

void SpeechTest::nothingIsSaidOnItsOwn()
{
    // A wrong word and its try-again, then the right word, its praise and the next level.
    QVector<int> tiles = RightTiles(*Form);
    std::swap(tiles[0], tiles[1]);
    for (int slot = 0; slot < tiles.size(); ++slot)
        DropInSlot(*Form, tiles[slot], slot);
    QCOMPARE(Form->Game().LevelNum, 1);
    FlushDeletes();
    const QVector<int> right = RightTiles(*Form);
    for (int slot = 0; slot < right.size(); ++slot)
        DropInSlot(*Form, right[slot], slot);
    QCOMPARE(Form->Game().LevelNum, 2);
    Form->Game().StartLevel(9);
    Form->resize(800, LaidOutHeight);
    QTest::qWait(50);
    QCOMPARE(Speaker->Said, QStringList());
}

void SpeechTest::aTapDuringFeedbackIsHandledAfterIt()
{
    const QVector<int> right = RightTiles(*Form);
    for (int slot = 0; slot + 1 < right.size(); ++slot)
        DropInSlot(*Form, right[slot], slot);
    QWidget *panel = Form->findChild<QWidget *>("MessagePanel");
    bool saidDuringFeedback = false;
    Speaker->OnSay = [&] { saidDuringFeedback |= panel->isVisible(); };
    // A click on the title as soon as the praise is up, queued as the platform queues it.
    bool clicked = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        if (clicked || !panel->isVisible())
            return;
        clicked = true;
        QWindow *window = Form->windowHandle();
        const QPoint at = OnTitle(*Form);
        for (auto [buttons, type] :
             {std::pair{Qt::MouseButtons(Qt::LeftButton), QEvent::MouseButtonPress},
              std::pair{Qt::MouseButtons(), QEvent::MouseButtonRelease}})
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                window, at, window->mapToGlobal(at), buttons, Qt::LeftButton, type);
    });
    watch.start(5);
    DropInSlot(*Form, right.last(), right.size() - 1);
    QVERIFY(clicked);
    // Afterwards it reads the task of the level then on screen.
    QTRY_COMPARE(Speaker->Said.size(), 1);
    QVERIFY(!saidDuringFeedback);
    QCOMPARE(Form->Game().LevelNum, 2);
    QVERIFY2(Speaker->Said[0].startsWith(QStringLiteral("Второй уровень. ")),
             qPrintable(Speaker->Said[0]));
}

void SpeechTest::withoutSpeechTheTitleIsPlainText()
{
    Speaker->SetAvailable(false);
    QVERIFY(!Title(*Form)->testAttribute(Qt::WA_SetCursor));
    Click(*Form, OnTitle(*Form));
    Tap(*Form, OnTitle(*Form));
    Form->ReadTaskAloud();
    QCOMPARE(Speaker->Said, QStringList());
    // Nor does assistive technology find a "read aloud" that would say nothing.
    QAccessibleInterface *heading = QAccessible::queryAccessibleInterface(Title(*Form));
    QVERIFY(!heading->actionInterface() || heading->actionInterface()->actionNames().isEmpty());

    // Speech that comes later makes the title clickable; speech that goes, plain again.
    Speaker->SetAvailable(true);
    QVERIFY(HandPointer(*Form));
    Click(*Form, OnTitle(*Form));
    QCOMPARE(Speaker->Said.size(), 1);
    Speaker->SetAvailable(false);
    QVERIFY(!Title(*Form)->testAttribute(Qt::WA_SetCursor));
    Click(*Form, OnTitle(*Form));
    QCOMPARE(Speaker->Said.size(), 1);

    // A window made without a speaker at all.
    TForm1 plain;
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    QVERIFY(!Title(plain)->testAttribute(Qt::WA_SetCursor));
    plain.ReadTaskAloud();
}

void SpeechTest::theSpeakerStartsOnceTheFirstFrameIsUp()
{
    TRecordingSpeaker speaker(false);
    TForm1 form;
    int paints = 0;
    int paintsAtStart = -1;
    struct TPaintCounter : QObject
    {
        int &Count;
        explicit TPaintCounter(int &count) : Count(count) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            Count += event->type() == QEvent::Paint;
            return false;
        }
    } counter(paints);
    form.installEventFilter(&counter);
    speaker.OnStart = [&] { paintsAtStart = paints; };
    form.SetSpeaker(&speaker);
    QCoreApplication::processEvents();
    QCOMPARE(speaker.Starts, 0);

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(speaker.Starts, 1);
    QVERIFY(paintsAtStart > 0);
    form.repaint();
    form.Game().StartLevel(2);
    QTest::qWait(20);
    QCOMPARE(speaker.Starts, 1);
}

QTEST_MAIN(SpeechTest)
#include "tst_speech.moc"
