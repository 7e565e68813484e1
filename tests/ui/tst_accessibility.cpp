// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards what assistive technology learns of the main window through Qt's accessibility
// interfaces: every tile a button with its letter, colour and place, the answer row and its
// slots, the task heading, "?", presses that play, and the events that announce a placed letter,
// each feedback and each new task. Does not go through AT-SPI (the end-to-end test does).
#include "boardaccessibility.h"
#include "graphicscolor.h"
#include "imagecompare.h"
#include "keyboardplay.h"
#include "programlook.h"
#include "scriptedlevel.h"
#include "uabout.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTimer>
#include <QtTest/QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {
constexpr std::chrono::milliseconds ShortFeedback{60};

// An event as assistive technology would have read it when it came.
struct TSeenEvent
{
    QAccessible::Event Type;
    QAccessible::Role Role;
    QString Name;
    bool Checked;
    const QObject *Object;
};

QList<TSeenEvent> Seen;

void Record(QAccessibleEvent *event)
{
    // The interface of an object in its destructor is not asked for, as no screen reader can.
    if (event->type() == QAccessible::ObjectDestroyed)
        return;
    QAccessibleInterface *iface = event->accessibleInterface();
    if (!iface || !iface->isValid())
        return;
    Seen.append({event->type(), iface->role(), iface->text(QAccessible::Name),
                 bool(iface->state().checked), event->object()});
}

// The names carried by the events of one type from objects in one role, in order.
QStringList NamesOf(QAccessible::Event type, QAccessible::Role role)
{
    QStringList names;
    for (const TSeenEvent &event : std::as_const(Seen))
        if (event.Type == type && event.Role == role)
            names << event.Name;
    return names;
}

QAccessibleInterface *Iface(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

void Press(QAccessibleInterface *iface)
{
    QVERIFY(iface->actionInterface());
    QVERIFY(iface->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// What was announced so far, of the levels built before the test's own, is left behind.
void ForgetWhatWasSeen()
{
    QCoreApplication::processEvents();
    Seen.clear();
}

QStringList ChildNames(QAccessibleInterface *iface)
{
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i)
        names << iface->child(i)->text(QAccessible::Name);
    return names;
}

QString Title(int level)
{
    return QString::number(level) + QStringLiteral(". Собери слово из букв синего цвета");
}
} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tilesAreButtonsNamedByLetterAndColour_data();
    void tilesAreButtonsNamedByLetterAndColour();
    void everyLetterColourHasItsOwnWord();
    void theTaskIsAHeadingFollowedByTheAnswerRow();
    void theAnswerRowListsItsSlotsAfterEachPlacement();
    void pressingAPlacedTileOrDuringADragDoesNothing();
    void eachFeedbackAndEachNewTaskIsAnnounced_data();
    void eachFeedbackAndEachNewTaskIsAnnounced();
    void theKeyboardCursorCarriesTheFocus();
    void questionMarkIsAButtonThatOpensTheAboutWindow();
    void listeningChangesNoPixel();

private:
    QAccessibleInterface *Board() const { return Iface(Form.get()); }
    QAccessibleInterface *Row() const;

    std::unique_ptr<TScriptedRandom> Random;
    std::unique_ptr<TForm1> Form;
};

void AccessibilityTest::initTestCase()
{
    UseProgramFont();
    // As a screen reader would: listening makes Qt tell about every change.
    QAccessible::installUpdateHandler(Record);
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void AccessibilityTest::init()
{
    Random = std::make_unique<TScriptedRandom>();
    Form = std::make_unique<TForm1>(nullptr, ShortFeedback);
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    BuildScriptedLevel(*Random, *Form);
    ForgetWhatWasSeen();
}

void AccessibilityTest::cleanup()
{
    Form.reset();
    FlushDeletes();
    Random.reset();
}

QAccessibleInterface *AccessibilityTest::Row() const
{
    for (int i = 0; i < Board()->childCount(); ++i)
        if (Board()->child(i)->role() == QAccessible::List)
            return Board()->child(i);
    return nullptr;
}

void AccessibilityTest::tilesAreButtonsNamedByLetterAndColour_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("inRow");
    // The layout of ScriptedCells; З and Е have been dropped into the row with the mouse.
    const struct
    {
        const char *letter;
        const char *colour;
    } cells[] = {
        {"Р", "синий"},          {"Ж", "розовый"},        {"Ш", "зелёный"},   {"З", "синий"},
        {"Ю", "светло-зелёный"}, {"Ф", "оранжевый"},      {"Ы", "серый"},     {"Е", "синий"},
        {"Щ", "голубой"},        {"Ц", "красный"},        {"М", "розовый"},   {"Д", "зелёный"},
        {"Б", "синий"},          {"Я", "светло-зелёный"}, {"Ё", "оранжевый"}, {"Й", "серый"},
        {"Ъ", "голубой"},        {"А", "синий"},
    };
    for (int cell = 0; cell < TaskGridCells; ++cell)
        QTest::addRow("cell %d, %s %s", cell, cells[cell].colour, cells[cell].letter)
            << cell << QString::fromUtf8(cells[cell].letter)
            << QString::fromUtf8(cells[cell].colour) << (cell == 3 || cell == 7);
}

void AccessibilityTest::tilesAreButtonsNamedByLetterAndColour()
{
    QFETCH(int, cell);
    QFETCH(QString, letter);
    QFETCH(QString, colour);
    QFETCH(bool, inRow);
    for (int placed : {3, 7}) {
        TLetterTile *tile = TileAt(*Form, placed);
        QTest::mousePress(Form->windowHandle(), Qt::LeftButton, {}, tile->geometry().center());
        QTest::mouseMove(Form->windowHandle(), SlotCentre(*Form, placed == 3 ? 0 : 1));
        QTest::mouseRelease(Form->windowHandle(), Qt::LeftButton, {},
                            SlotCentre(*Form, placed == 3 ? 0 : 1));
    }
    QCOMPARE(Form->Game().Answer, (QVector<int>{3, 7, -1, -1, -1}));

    QAccessibleInterface *tile = Iface(TileAt(*Form, cell));
    QCOMPARE(tile->role(), QAccessible::Button);
    QCOMPARE(tile->text(QAccessible::Name), letter);
    QCOMPARE(tile->text(QAccessible::Description), colour);
    QVERIFY(tile->state().checkable);
    QCOMPARE(bool(tile->state().checked), inRow);
    QVERIFY(!tile->state().invisible);
    QCOMPARE(tile->rect(),
             QRect(Form->mapToGlobal(TileAt(*Form, cell)->pos()), TileAt(*Form, cell)->size()));
    QCOMPARE(tile->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
    // Found from the window as a screen reader walks it.
    QCOMPARE(tile->parent(), Board());
    QCOMPARE(Board()->child(Board()->indexOfChild(tile)), tile);
}

void AccessibilityTest::everyLetterColourHasItsOwnWord()
{
    QSet<QString> words;
    for (TGraphicsColor colour : LetterColors)
        words.insert(BoardAccessibility::ColourWord(ToQColor(colour)));
    QCOMPARE(words.size(), int(LetterColors.size()));
    QVERIFY(!words.contains(QString()));
    // The task's colours are the words of the title, said as a child says a letter's colour.
    const char *said[] = {"синий", "серый", "красный"};
    for (std::size_t i = 0; i < WordColors.size(); ++i)
        QCOMPARE(BoardAccessibility::ColourWord(ToQColor(WordColors[i].Color)),
                 QString::fromUtf8(said[i]));
    QCOMPARE(WordColors[0].ColorName, QStringLiteral("синего"));
    QCOMPARE(BoardAccessibility::ColourWord(QColor(Qt::black)), QString());
}

void AccessibilityTest::theTaskIsAHeadingFollowedByTheAnswerRow()
{
    QAccessibleInterface *board = Board();
    QCOMPARE(board->role(), QAccessible::Window);
    QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Тимпаро"));
    // Said with the window's name as it comes to the front.
    QCOMPARE(board->text(QAccessible::Description), Title(1));
    QAccessibleInterface *heading = Iface(Form->findChild<QWidget *>("Label1"));
    QCOMPARE(heading->role(), QAccessible::Heading);
    QCOMPARE(heading->text(QAccessible::Name), Title(1));
    const int at = board->indexOfChild(heading);
    QVERIFY(at >= 0);
    QCOMPARE(board->child(at), heading);
    QCOMPARE(board->child(at + 1), Row());
    QCOMPARE(board->indexOfChild(Row()), at + 1);
    QCOMPARE(Row()->parent(), board);
    QCOMPARE(Row()->text(QAccessible::Name), QStringLiteral("Окошки для слова"));
    // Every child is reached both ways, the row among them.
    for (int i = 0; i < board->childCount(); ++i)
        QCOMPARE(board->indexOfChild(board->child(i)), i);
    // The slots lie where the row is painted.
    const TBoardGeometry g = Form->Geometry();
    QCOMPARE(Row()->rect(), QRect(Form->mapToGlobal(QPoint(g.FieldX(), GamePanelDY)),
                                  QSize(g.FieldWidth(), WordHeight)));
    QCOMPARE(Row()->childAt(Form->mapToGlobal(SlotCentre(*Form, 2)).x(),
                            Form->mapToGlobal(SlotCentre(*Form, 2)).y()),
             Row()->child(2));
}

void AccessibilityTest::theAnswerRowListsItsSlotsAfterEachPlacement()
{
    QAccessibleInterface *row = Row();
    QVERIFY(row);
    const QString empty = BoardAccessibility::EmptySlotName();
    QCOMPARE(empty, QStringLiteral("пустое окошко"));
    QCOMPARE(ChildNames(row), QStringList(5, empty));
    QStringList expected(5, empty);
    const QStringList word = {"З", "Е", "Б", "Р"};
    for (int i = 0; i < word.size(); ++i) {
        Press(Iface(TileAt(*Form, ScriptedWordCells[i])));
        // Pressed from assistive technology, the tile moves once the event loop has come to it.
        QTRY_COMPARE(Form->Game().Answer[i], ScriptedWordCells[i]);
        expected[i] = word[i];
        QCOMPARE(ChildNames(row), expected);
        for (int slot = 0; slot < row->childCount(); ++slot) {
            QAccessibleInterface *child = row->child(slot);
            QCOMPARE(child->role(), QAccessible::ListItem);
            QCOMPARE(child->parent(), row);
            QCOMPARE(row->indexOfChild(child), slot);
            QCOMPARE(child->rect(),
                     QRect(Form->mapToGlobal(Form->Geometry().SlotRect(slot).topLeft()),
                           QSize(WordHeight, WordHeight)));
            QCOMPARE(child->text(QAccessible::Description),
                     slot <= i ? QStringLiteral("синий") : QString());
        }
    }
    // The last letter completes the word: after the praise, the row of the next task.
    Press(Iface(TileAt(*Form, ScriptedWordCells.last())));
    QTRY_COMPARE(Form->Game().LevelNum, 2);
    QCOMPARE(ChildNames(Row()), QStringList(CharCount(Form->Game().CurrentWord()), empty));
}

void AccessibilityTest::pressingAPlacedTileOrDuringADragDoesNothing()
{
    Press(Iface(TileAt(*Form, 3)));
    QTRY_COMPARE(Form->Game().Answer, (QVector<int>{3, -1, -1, -1, -1}));
    Press(Iface(TileAt(*Form, 3)));
    QTest::qWait(20);
    QCOMPARE(Form->Game().Answer, (QVector<int>{3, -1, -1, -1, -1}));

    // A letter held by the mouse keeps the game to itself.
    QWindow *window = Form->windowHandle();
    const QPoint grip = TileAt(*Form, 0)->geometry().center();
    QTest::mousePress(window, Qt::LeftButton, {}, grip);
    Press(Iface(TileAt(*Form, 7)));
    QTest::qWait(20);
    QCOMPARE(Form->Game().Answer, (QVector<int>{3, -1, -1, -1, -1}));
    QTest::mouseRelease(window, Qt::LeftButton, {}, grip);
}

void AccessibilityTest::eachFeedbackAndEachNewTaskIsAnnounced_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("wrong");
    QTest::addColumn<QStringList>("feedback");
    QTest::addColumn<QString>("nextTask");
    QTest::newRow("right word") << 1 << false << QStringList{"Верно!"} << Title(2).left(3);
    QTest::newRow("wrong word: the same task again")
        << 1 << true << QStringList{"Неправильно, попробуй еще раз"} << Title(1);
    QTest::newRow("last level: praise twice, then a new game")
        << 9 << false << QStringList{"Верно!", "Ты прошел всю игру!"} << Title(1).left(3);
}

void AccessibilityTest::eachFeedbackAndEachNewTaskIsAnnounced()
{
    QFETCH(int, level);
    QFETCH(bool, wrong);
    QFETCH(QStringList, feedback);
    QFETCH(QString, nextTask);
    if (level != 1)
        BuildScriptedLevel(*Random, *Form, level);
    QVector<int> cells = ScriptedWordCells;
    if (wrong)
        std::swap(cells[1], cells[2]);
    else
        Random->Script(2); // the praise drawn is "Верно!"
    ForgetWhatWasSeen();
    for (int i = 0; i + 1 < cells.size(); ++i) {
        Press(Iface(TileAt(*Form, cells[i])));
        QTRY_COMPARE(Form->Game().Answer[i], cells[i]);
    }
    Press(Iface(TileAt(*Form, cells.last())));
    QTRY_COMPARE(NamesOf(QAccessible::NameChanged, QAccessible::Heading).size(), 1);

    // Each letter was announced as it came into its slot: the tile checked, the slot named.
    QStringList checked;
    for (const TSeenEvent &event : std::as_const(Seen))
        if (event.Type == QAccessible::StateChanged && event.Role == QAccessible::Button &&
            event.Checked)
            checked << event.Name;
    QStringList letters;
    for (int cell : cells)
        letters << QString::fromUtf8(ScriptedCells[cell].Letter);
    QCOMPARE(checked, letters);
    QCOMPARE(NamesOf(QAccessible::NameChanged, QAccessible::ListItem), letters);

    // Each feedback, with its text, as it came up.
    QCOMPARE(NamesOf(QAccessible::ObjectShow, QAccessible::Notification), feedback);
    // Then the task, once its level is built: also when it is the same task again.
    const QString task = NamesOf(QAccessible::NameChanged, QAccessible::Heading)[0];
    QVERIFY2(task.startsWith(nextTask), qPrintable(task));
    QCOMPARE(task, Form->findChild<QLabel *>("Label1")->text());
    auto firstIndex = [](QAccessible::Event type, QAccessible::Role role, bool last) {
        int found = -1;
        for (int i = 0; i < Seen.size(); ++i)
            if (Seen[i].Type == type && Seen[i].Role == role && (found < 0 || last))
                found = i;
        return found;
    };
    QVERIFY(firstIndex(QAccessible::NameChanged, QAccessible::Heading, false) >
            firstIndex(QAccessible::ObjectShow, QAccessible::Notification, true));
    // Screen readers speak what takes the focus: the heading takes it once the level is built.
    QTRY_COMPARE(NamesOf(QAccessible::Focus, QAccessible::Heading), QStringList{task});
}

void AccessibilityTest::theKeyboardCursorCarriesTheFocus()
{
    auto focused = [this] {
        QList<int> cells;
        for (int cell = 0; cell < TaskGridCells; ++cell)
            if (Iface(TileAt(*Form, cell))->state().focused)
                cells << cell;
        return cells;
    };
    QCOMPARE(focused(), QList<int>{});
    QTest::keyClick(Form->windowHandle(), Qt::Key_Down);
    QCOMPARE(focused(), QList<int>{0});
    QTest::keyClick(Form->windowHandle(), Qt::Key_Down);
    QTest::keyClick(Form->windowHandle(), Qt::Key_Right);
    QCOMPARE(focused(), QList<int>{7});
    QStringList focusEvents;
    for (const TSeenEvent &event : std::as_const(Seen))
        if (event.Type == QAccessible::Focus && event.Role == QAccessible::Button)
            focusEvents << event.Name;
    // Shown on Р, then down to Ы and right to Е.
    QCOMPARE(focusEvents, (QStringList{"Р", "Ы", "Е"}));
    // A press of the mouse takes the cursor, and the focus with it, away.
    QTest::mouseClick(Form->windowHandle(), Qt::LeftButton, {}, QPoint(500, 600));
    QCOMPARE(focused(), QList<int>{});
}

void AccessibilityTest::questionMarkIsAButtonThatOpensTheAboutWindow()
{
    TAboutForm about(Form.get());
    Form->SetAboutForm(&about);
    QAccessibleInterface *question = Iface(Form->findChild<QWidget *>("Label2"));
    QCOMPARE(question->role(), QAccessible::Button);
    QCOMPARE(question->text(QAccessible::Name), QStringLiteral("О программе"));
    bool opened = false;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, &about, [&] {
        if (QApplication::activeModalWidget() == &about) {
            opened = true;
            about.accept();
        }
    });
    watcher.start(5);
    Press(question);
    QTRY_VERIFY(opened);
    QTRY_VERIFY(!about.isVisible());

    // The feedback is a notification, named by its text while it is shown.
    QAccessibleInterface *panel = Iface(Form->findChild<QWidget *>("MessagePanel"));
    QCOMPARE(panel->role(), QAccessible::Notification);
    QVERIFY(panel->state().invisible);
}

void AccessibilityTest::listeningChangesNoPixel()
{
    // Everything a screen reader would read, the whole window through.
    std::function<void(QAccessibleInterface *)> readAll = [&](QAccessibleInterface *iface) {
        iface->text(QAccessible::Name);
        iface->text(QAccessible::Description);
        iface->state();
        iface->rect();
        for (int i = 0; i < iface->childCount(); ++i)
            readAll(iface->child(i));
    };
    readAll(Board());
    TLetterTile *tile = TileAt(*Form, 3);
    const QPoint start = tile->geometry().center();
    QTest::mousePress(Form->windowHandle(), Qt::LeftButton, {}, start);
    QTest::mouseMove(Form->windowHandle(), (start + SlotCentre(*Form, 0)) / 2);
    QTest::mouseMove(Form->windowHandle(), SlotCentre(*Form, 0));
    QTest::mouseRelease(Form->windowHandle(), Qt::LeftButton, {}, SlotCentre(*Form, 0));
    readAll(Board());
    const QImage expected(QDir(QStringLiteral(TIMPARO_TEST_DATA)).filePath("board-dropped.png"));
    QVERIFY(!expected.isNull());
    QCOMPARE(BoardDifference(Form->grab().toImage().convertToFormat(QImage::Format_RGB32),
                             expected.convertToFormat(QImage::Format_RGB32)),
             QString());
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
