// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards what assistive technology learns of the main window through Qt's accessibility
// interfaces: every tile an item with its letter, colour and place, the answer row and its
// slots, the task heading, "?", presses that play, and the events that announce a placed letter,
// the cursor's letter, each feedback, each new task and the about window's new saying. Does not
// go through AT-SPI (the end-to-end tests do, one with a real screen reader).
#include "boardaccessibility.h"
#include "graphicscolor.h"
#include "imagecompare.h"
#include "programlook.h"
#include "recordingspeaker.h"
#include "scriptedlevel.h"
#include "uabout.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qwindowsysteminterface.h>

namespace {
constexpr std::chrono::milliseconds ShortFeedback{60};

// An event as assistive technology would have read it when it came.
struct TSeenEvent
{
    QAccessible::Event Type;
    QAccessible::Role Role;
    QString Name;
    QString Description;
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
                 iface->text(QAccessible::Description), bool(iface->state().checked),
                 event->object()});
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

// What took the focus, in order: "letter Р" for a tile in the grid, "window З" for a slot of the
// answer row, "task", "board".
QStringList FocusTrail()
{
    QStringList trail;
    for (const TSeenEvent &event : std::as_const(Seen)) {
        if (event.Type != QAccessible::Focus)
            continue;
        if (event.Role == QAccessible::Heading)
            trail << QStringLiteral("task");
        else if (event.Role == QAccessible::Window)
            trail << QStringLiteral("board");
        else
            trail << (event.Object ? QStringLiteral("letter ") : QStringLiteral("window ")) +
                         event.Name;
    }
    return trail;
}

// The answer row said as the scripted word's first letters lie in it.
QString RowSaid(int placed)
{
    const QStringList word = {"З", "Е", "Б", "Р", "А"};
    QStringList windows;
    for (int i = 0; i < word.size(); ++i)
        windows << (i < placed ? word[i] : QStringLiteral("пусто"));
    return QStringLiteral("В окошках: ") + windows.join(QStringLiteral(", ")) + QLatin1Char('.');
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

// What a pupil does to the window while a feedback is on screen.
using TPupilAction = std::function<void(TForm1 &)>;

// A key as the platform queues it, pressed and let go.
TPupilAction Keys(QList<Qt::Key> keys)
{
    return [keys](TForm1 &form) {
        for (Qt::Key key : keys)
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                QWindowSystemInterface::handleKeyEvent<
                    QWindowSystemInterface::AsynchronousDelivery>(form.windowHandle(), type, key,
                                                                  Qt::NoModifier);
    };
}

// A press from assistive technology on the named control, or on the tile of a cell.
TPupilAction AssistivePress(const char *control, int cell = -1)
{
    return [control, cell](TForm1 &form) {
        QObject *target = cell >= 0 ? static_cast<QObject *>(TileAt(form, cell))
                                    : form.findChild<QWidget *>(control);
        Press(Iface(target));
    };
}

QString Title(int level)
{
    return QString::number(level) + QStringLiteral(". Собери слово из букв синего цвета");
}
} // namespace

Q_DECLARE_METATYPE(TPupilAction)

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tilesAreItemsNamedByLetterColourAndPlace_data();
    void tilesAreItemsNamedByLetterColourAndPlace();
    void everyLetterColourHasItsOwnWord();
    void theTaskIsAHeadingFollowedByTheAnswerRow();
    void theAnswerRowListsItsSlotsAfterEachPlacement();
    void pressingAPlacedTileOrDuringADragDoesNothing();
    void eachFeedbackAndEachNewTaskIsAnnounced_data();
    void eachFeedbackAndEachNewTaskIsAnnounced();
    void theCursorsLetterTakesTheFocusWhereItLies_data();
    void theCursorsLetterTakesTheFocusWhereItLies();
    void pagingTheSayingsAnnouncesTheNewOne();
    void questionMarkIsAButtonThatOpensTheAboutWindow();
    void keysAndPressesDuringAFeedbackAreDropped_data();
    void keysAndPressesDuringAFeedbackAreDropped();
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

void AccessibilityTest::tilesAreItemsNamedByLetterColourAndPlace_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("description");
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
    const QString row = QStringLiteral(". В окошках: З, Е, пусто, пусто, пусто.");
    for (int cell = 0; cell < TaskGridCells; ++cell) {
        QString description = QString::fromUtf8(cells[cell].colour);
        if (cell == 3)
            description += QStringLiteral(", в первом окошке из пяти") + row;
        if (cell == 7)
            description += QStringLiteral(", во втором окошке из пяти") + row;
        QTest::addRow("cell %d, %s %s", cell, cells[cell].colour, cells[cell].letter)
            << cell << QString::fromUtf8(cells[cell].letter) << description
            << (cell == 3 || cell == 7);
    }
}

void AccessibilityTest::tilesAreItemsNamedByLetterColourAndPlace()
{
    QFETCH(int, cell);
    QFETCH(QString, letter);
    QFETCH(QString, description);
    QFETCH(bool, inRow);
    for (int placed : {3, 7}) {
        TLetterTile *tile = TileAt(*Form, placed);
        QTest::mousePress(Form->windowHandle(), Qt::LeftButton, {}, tile->BoardRect().center());
        QTest::mouseMove(Form->windowHandle(), SlotCentre(*Form, placed == 3 ? 0 : 1));
        QTest::mouseRelease(Form->windowHandle(), Qt::LeftButton, {},
                            SlotCentre(*Form, placed == 3 ? 0 : 1));
    }
    QCOMPARE(Form->Game().Answer, (QVector<int>{3, 7, -1, -1, -1}));

    QAccessibleInterface *tile = Iface(TileAt(*Form, cell));
    QCOMPARE(tile->role(), QAccessible::ListItem);
    QCOMPARE(tile->text(QAccessible::Name), letter);
    QCOMPARE(tile->text(QAccessible::Description), description);
    QCOMPARE(bool(tile->state().checked), inRow);
    QVERIFY(!tile->state().invisible);
    QCOMPARE(tile->rect(), QRect(Form->mapToGlobal(TileAt(*Form, cell)->BoardPos()),
                                 TileAt(*Form, cell)->BoardSize()));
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
        QVERIFY2(row->child(i)->text(QAccessible::Description).endsWith(RowSaid(i + 1)),
                 qPrintable(row->child(i)->text(QAccessible::Description)));
        for (int slot = 0; slot < row->childCount(); ++slot) {
            QAccessibleInterface *child = row->child(slot);
            QCOMPARE(child->role(), QAccessible::ListItem);
            QCOMPARE(child->parent(), row);
            QCOMPARE(row->indexOfChild(child), slot);
            QCOMPARE(child->rect(),
                     QRect(Form->mapToGlobal(Form->Geometry().SlotRect(slot).topLeft()),
                           QSize(WordHeight, WordHeight)));
            // A filled window tells its letter's colour, its place and the row, as the letter does.
            QCOMPARE(
                child->text(QAccessible::Description),
                slot <= i
                    ? Iface(TileAt(*Form, ScriptedWordCells[slot]))->text(QAccessible::Description)
                    : QString());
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
    const QPoint grip = TileAt(*Form, 0)->BoardRect().center();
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
    QTest::addColumn<bool>("cursorShown");
    QTest::addColumn<QStringList>("feedback");
    QTest::addColumn<QString>("nextTask");
    QTest::newRow("right word") << 1 << false << false << QStringList{"Верно!"} << Title(2).left(3);
    QTest::newRow("right word, the cursor shown")
        << 1 << false << true << QStringList{"Верно!"} << Title(2).left(3);
    QTest::newRow("wrong word: the same task again, new letters")
        << 1 << true << false << QStringList{"Неправильно, попробуй еще раз"} << Title(1);
    QTest::newRow("wrong word, the cursor shown")
        << 1 << true << true << QStringList{"Неправильно, попробуй еще раз"} << Title(1);
    QTest::newRow("last level: praise twice, then a new game")
        << 9 << false << false << QStringList{"Верно!", "Ты прошел всю игру!"} << Title(1).left(3);
}

void AccessibilityTest::eachFeedbackAndEachNewTaskIsAnnounced()
{
    QFETCH(int, level);
    QFETCH(bool, wrong);
    QFETCH(bool, cursorShown);
    QFETCH(QStringList, feedback);
    QFETCH(QString, nextTask);
    if (level != 1)
        BuildScriptedLevel(*Random, *Form, level);
    if (cursorShown)
        QTest::keyClick(Form->windowHandle(), Qt::Key_Right);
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
        if (event.Type == QAccessible::StateChanged && event.Object && event.Checked)
            checked << event.Name;
    QStringList letters;
    for (int cell : cells)
        letters << QString::fromUtf8(ScriptedCells[cell].Letter);
    QCOMPARE(checked, letters);
    QStringList slotsNamed;
    for (const TSeenEvent &event : std::as_const(Seen))
        if (event.Type == QAccessible::NameChanged && event.Role == QAccessible::ListItem &&
            !event.Object)
            slotsNamed << event.Name;
    QCOMPARE(slotsNamed, letters);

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
    // Screen readers speak what takes the focus: the heading takes it once the level is built,
    // and says that the letters are new after a wrong word, and where the cursor stands.
    QTRY_COMPARE(NamesOf(QAccessible::Focus, QAccessible::Heading), QStringList{task});
    QString description;
    for (const TSeenEvent &event : std::as_const(Seen))
        if (event.Type == QAccessible::Focus && event.Role == QAccessible::Heading)
            description = event.Description;
    QStringList expected;
    if (wrong)
        expected << QStringLiteral("Буквы новые.");
    if (cursorShown) {
        const TLetterTile *topLeft = TileAt(*Form, 0);
        expected << QStringLiteral("Рамка на букве %1, %2.")
                        .arg(topLeft->Letter(), BoardAccessibility::ColourWord(topLeft->Color()));
    }
    QCOMPARE(description, expected.join(QLatin1Char(' ')));
}

void AccessibilityTest::theCursorsLetterTakesTheFocusWhereItLies_data()
{
    // Keys, with 0 for a click of the mouse on the board away from any letter.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("trail");
    QTest::addColumn<QString>("lastSaid");
    QTest::newRow("the first key shows the cursor on the top-left letter")
        << QList<int>{Qt::Key_Down} << QStringList{"letter Р"} << "синий";
    QTest::newRow("down, down, right")
        << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Right}
        << QStringList{"letter Р", "letter Ы", "letter Е"} << "синий";
    QTest::newRow("stopped at the edge: no second announcement")
        << QList<int>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Up} << QStringList{"letter Р"} << "синий";
    QTest::newRow("Space: the letter's window takes the focus")
        << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}
        << QStringList{"letter Р", "letter Ж", "letter Ш", "letter З", "window З"}
        << QStringLiteral("синий, в первом окошке из пяти. ") + RowSaid(1);
    QTest::newRow("two placed, then back onto the first")
        << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                      Qt::Key_Space, Qt::Key_Down,  Qt::Key_Left,  Qt::Key_Left,
                      Qt::Key_Space, Qt::Key_Up,    Qt::Key_Right, Qt::Key_Right}
        << QStringList{"letter Р", "letter Ж", "letter Ш", "letter З", "window З", "letter Ц",
                       "letter Щ", "letter Е", "window Е", "letter Ж", "letter Ш", "window З"}
        << QStringLiteral("синий, в первом окошке из пяти. ") + RowSaid(2);
    QTest::newRow("from a placed letter straight onto another")
        << QList<int>{Qt::Key_Right, Qt::Key_Space, Qt::Key_Right,
                      Qt::Key_Space, Qt::Key_Left,  Qt::Key_Right}
        << QStringList{"letter Р", "window Р", "letter Ж", "window Ж", "window Р", "window Ж"}
        << "розовый, во втором окошке из пяти. В окошках: Р, Ж, пусто, пусто, пусто.";
    QTest::newRow("Space on a placed letter: nothing new")
        << QList<int>{Qt::Key_Tab, Qt::Key_Tab,   Qt::Key_Tab,
                      Qt::Key_Tab, Qt::Key_Space, Qt::Key_Space}
        << QStringList{"letter Р", "letter Ж", "letter Ш", "letter З", "window З"}
        << QStringLiteral("синий, в первом окошке из пяти. ") + RowSaid(1);
    QTest::newRow("a mouse press gives the focus to the board; the next key, the letter")
        << QList<int>{Qt::Key_Right, 0, Qt::Key_Right}
        << QStringList{"letter Р", "board", "letter Р"} << "синий";
    QTest::newRow("after a mouse press, a placed letter in its window")
        << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space, 0,
                      Qt::Key_Down}
        << QStringList{"letter Р", "letter Ж", "letter Ш", "letter З",
                       "window З", "board",    "window З"}
        << QStringLiteral("синий, в первом окошке из пяти. ") + RowSaid(1);
}

void AccessibilityTest::theCursorsLetterTakesTheFocusWhereItLies()
{
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, trail);
    QFETCH(QString, lastSaid);
    for (int key : keys) {
        if (key)
            QTest::keyClick(Form->windowHandle(), Qt::Key(key));
        else
            QTest::mouseClick(Form->windowHandle(), Qt::LeftButton, {}, QPoint(500, 600));
    }
    QCOMPARE(FocusTrail(), trail);
    // Said as the focus came, and still so.
    QCOMPARE(Seen.isEmpty() ? QString() : [] {
        for (qsizetype i = Seen.size() - 1; i >= 0; --i)
            if (Seen[i].Type == QAccessible::Focus)
                return Seen[i].Description;
        return QString();
    }(), lastSaid);
    // Only what carries the cursor says it is focused: the letter in the grid, or its window.
    QStringList focused;
    for (int cell = 0; cell < TaskGridCells; ++cell)
        if (Iface(TileAt(*Form, cell))->state().focused)
            focused << QStringLiteral("letter ") + TileAt(*Form, cell)->Letter();
    for (int slot = 0; slot < Row()->childCount(); ++slot)
        if (Row()->child(slot)->state().focused)
            focused << QStringLiteral("window ") + Row()->child(slot)->text(QAccessible::Name);
    QCOMPARE(focused,
             trail.last() == QLatin1String("board") ? QStringList() : trail.mid(trail.size() - 1));
}

void AccessibilityTest::pagingTheSayingsAnnouncesTheNewOne()
{
    TAboutForm about(Form.get());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto *memo = about.findChild<QPlainTextEdit *>("Memo1");
    const QString first = memo->toPlainText();
    ForgetWhatWasSeen();
    // Opening says nothing of its own: the window is read as it comes.
    QCOMPARE(NamesOf(QAccessible::ObjectShow, QAccessible::Notification), QStringList());
    QTest::mouseClick(about.findChild<QWidget *>("NextBtn"), Qt::LeftButton);
    const QString second = memo->toPlainText();
    QVERIFY(second != first);
    QTest::mouseClick(about.findChild<QWidget *>("PrevBtn"), Qt::LeftButton);
    // At the first saying already: nothing new to say.
    QTest::mouseClick(about.findChild<QWidget *>("PrevBtn"), Qt::LeftButton);
    QCOMPARE(NamesOf(QAccessible::ObjectShow, QAccessible::Notification),
             (QStringList{second, first}));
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

void AccessibilityTest::keysAndPressesDuringAFeedbackAreDropped_data()
{
    QTest::addColumn<TPupilAction>("during");
    QTest::newRow("Right, then Space") << Keys({Qt::Key_Right, Qt::Key_Space});
    QTest::newRow("Down") << Keys({Qt::Key_Down});
    QTest::newRow("Tab") << Keys({Qt::Key_Tab});
    QTest::newRow("Enter") << Keys({Qt::Key_Return});
    QTest::newRow("F1") << Keys({Qt::Key_F1});
    QTest::newRow("assistive press on a letter") << AssistivePress(nullptr, 1);
    QTest::newRow("assistive press on О программе") << AssistivePress("Label2");
    QTest::newRow("assistive press on the task") << AssistivePress("Label1");
}

void AccessibilityTest::keysAndPressesDuringAFeedbackAreDropped()
{
    QFETCH(TPupilAction, during);
    TRecordingSpeaker speaker;
    Form->SetSpeaker(&speaker);
    QDialog about(Form.get());
    Form->SetAboutForm(&about);
    int aboutOpened = 0;
    QTimer aboutWatch;
    connect(&aboutWatch, &QTimer::timeout, &about, [&] {
        if (about.isVisible()) {
            ++aboutOpened;
            about.reject();
        }
    });
    aboutWatch.start(5);
    const TCursor &keys = Form->Cursor();
    auto *panel = Form->findChild<QWidget *>("MessagePanel");

    // The cursor shows, then the word goes in by presses; the last one brings the praise.
    QTest::keyClick(Form->windowHandle(), Qt::Key_Right);
    QVERIFY(keys.Shown());
    for (int i = 0; i + 1 < ScriptedWordCells.size(); ++i)
        Press(Iface(TileAt(*Form, ScriptedWordCells[i])));
    bool acted = false, changedMeanwhile = false;
    int cellBefore = -1;
    QTimer feedbackWatch;
    connect(&feedbackWatch, &QTimer::timeout, this, [&] {
        if (!panel->isVisible())
            return;
        if (!acted) {
            acted = true;
            cellBefore = keys.Cell();
            during(*Form);
            return;
        }
        changedMeanwhile |= keys.Cell() != cellBefore || Form->Game().Answer != ScriptedWordCells ||
                            aboutOpened > 0 || !speaker.Said.isEmpty();
    });
    feedbackWatch.start(5);
    Press(Iface(TileAt(*Form, ScriptedWordCells.last())));
    QTRY_COMPARE(Form->Game().LevelNum, 2);
    QVERIFY(acted);
    QVERIFY(!changedMeanwhile);

    // The next level starts untouched, its task the last thing to take the focus.
    QTRY_COMPARE(NamesOf(QAccessible::Focus, QAccessible::Heading).size(), 1);
    QTest::qWait(50);
    QCOMPARE(Form->Game().Answer.count(-1), Form->Game().Answer.size());
    QCOMPARE(keys.Cell(), 0);
    QCOMPARE(aboutOpened, 0);
    QCOMPARE(speaker.Said, QStringList());
    qsizetype taskFocused = -1;
    for (qsizetype i = 0; i < Seen.size(); ++i)
        if (Seen[i].Type == QAccessible::Focus && Seen[i].Role == QAccessible::Heading)
            taskFocused = i;
    for (qsizetype i = taskFocused + 1; i < Seen.size(); ++i)
        QVERIFY2(Seen[i].Type != QAccessible::Focus, qPrintable(Seen[i].Name));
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
    const QPoint start = tile->BoardRect().center();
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
