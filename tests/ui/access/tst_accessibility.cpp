// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Guards what assistive technology learns of the main window through Qt's accessibility
// interfaces: every tile an item of the grid with its letter, colour and place, the answer row
// and its slots, the task line, "?", presses that play, the cursor's letter taking the focus, and
// what is announced, word for word, in each state: a placed letter, an edge, a row of the grid,
// each feedback, each new task, full screen and the about window's new saying. Does not go
// through AT-SPI (the end-to-end tests do, one with a real screen reader).
#include "accessibilityrecorder.h"
#include "announcer.h"
#include "boardaccessibility.h"
#include "exitquestion.h"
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
using namespace AccessibilityRecorder;

constexpr std::chrono::milliseconds ShortFeedback{60};

// What a placement says as the letters of cells lie in the row in their order, the last one
// just placed.
QString PlacementSaid(const QVector<int> &cells, int wordLength = 5)
{
    // The row so far; a full row is told by the feedback.
    if (cells.size() >= wordLength)
        return {};
    QStringList windows;
    for (int cell : cells)
        windows << QString::fromUtf8(ScriptedCells[cell].Letter);
    return QStringLiteral("Окошки: ") + windows.join(QStringLiteral(", ")) + QLatin1Char('.');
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
    void theTaskLineIsFollowedByTheAnswerRowAndTheGrid();
    void eachObjectHasTheRoleAScreenReaderSaysLeastOf_data();
    void eachObjectHasTheRoleAScreenReaderSaysLeastOf();
    void theAnswerRowListsItsSlotsAfterEachPlacement();
    void pressingAPlacedTileOrDuringADragDoesNothing();
    void eachFeedbackAndEachNewTaskIsAnnounced_data();
    void eachFeedbackAndEachNewTaskIsAnnounced();
    void theCursorsLetterTakesTheFocusAndKeysAreAnswered_data();
    void theCursorsLetterTakesTheFocusAndKeysAreAnswered();
    void backInFrontTheCursorsLetterTakesTheFocus();
    void fullScreenIsSaid();
    void everySentenceReachesTheEcho_data();
    void everySentenceReachesTheEcho();
    void pagingTheSayingsAnnouncesTheNewOne();
    void questionMarkIsAButtonThatOpensTheAboutWindow();
    void keysAndPressesDuringAFeedbackAreDropped_data();
    void keysAndPressesDuringAFeedbackAreDropped();
    void listeningChangesNoPixel();

private:
    QAccessibleInterface *Board() const { return Iface(Form.get()); }
    QAccessibleInterface *Row() const;
    QAccessibleInterface *Grid() const;

    std::unique_ptr<TScriptedRandom> Random;
    std::unique_ptr<TForm1> Form;
};

void AccessibilityTest::initTestCase()
{
    UseProgramFont();
    Listen();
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
        if (Board()->child(i)->role() == QAccessible::List &&
            Board()->child(i)->text(QAccessible::Name) == QStringLiteral("Окошки для слова"))
            return Board()->child(i);
    return nullptr;
}

QAccessibleInterface *AccessibilityTest::Grid() const
{
    for (int i = 0; i < Board()->childCount(); ++i)
        if (Board()->child(i)->text(QAccessible::Name) == QStringLiteral("Буквы"))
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
    for (int cell = 0; cell < TaskGridCells; ++cell) {
        QString description =
            QString::fromUtf8(cells[cell].colour) +
            (cell == 3 || cell == 7 ? QStringLiteral(", в окошке") : QString());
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
    // Said once, in words: a checked state would add «отмечено».
    QCOMPARE(tile->text(QAccessible::Description).contains(QStringLiteral("в окошке")), inRow);
    QVERIFY(!tile->state().checked);
    QVERIFY(!tile->state().invisible);
    QCOMPARE(tile->rect(), QRect(Form->mapToGlobal(TileAt(*Form, cell)->BoardPos()),
                                 TileAt(*Form, cell)->BoardSize()));
    QCOMPARE(tile->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
    // Found from the window as a screen reader walks it, counted among the grid's eighteen.
    QCOMPARE(tile->parent(), Grid());
    QCOMPARE(Grid()->childCount(), TaskGridCells);
    QCOMPARE(Grid()->indexOfChild(tile), cell);
    QCOMPARE(Grid()->child(cell), tile);
    QCOMPARE(Grid()->parent(), Board());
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

void AccessibilityTest::theTaskLineIsFollowedByTheAnswerRowAndTheGrid()
{
    QAccessibleInterface *board = Board();
    QCOMPARE(board->role(), QAccessible::Window);
    QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Тимпаро"));
    // The task is announced, not said again with the window's name.
    QCOMPARE(board->text(QAccessible::Description), QString());
    // Plain text: a screen reader says the task without a role after it.
    QAccessibleInterface *title = Iface(Form->findChild<QWidget *>("Label1"));
    QCOMPARE(title->role(), QAccessible::StaticText);
    QCOMPARE(title->text(QAccessible::Name), Title(1));
    const int at = board->indexOfChild(title);
    QVERIFY(at >= 0);
    QCOMPARE(board->child(at), title);
    QCOMPARE(board->child(at + 1), Row());
    QCOMPARE(board->child(at + 2), Grid());
    QCOMPARE(board->indexOfChild(Row()), at + 1);
    QCOMPARE(Row()->parent(), board);
    QCOMPARE(Row()->text(QAccessible::Name), QStringLiteral("Окошки для слова"));
    // Every child is reached both ways, the row and the grid among them; the tiles are the
    // grid's alone.
    for (int i = 0; i < board->childCount(); ++i) {
        QCOMPARE(board->indexOfChild(board->child(i)), i);
        QCOMPARE(board->child(i)->role() == QAccessible::ListItem, false);
    }
    // The slots lie where the row is painted.
    const TBoardGeometry g = Form->Geometry();
    QCOMPARE(Row()->rect(), QRect(Form->mapToGlobal(QPoint(g.FieldX(), GamePanelDY)),
                                  QSize(g.FieldWidth(), WordHeight)));
    QCOMPARE(Row()->childAt(Form->mapToGlobal(SlotCentre(*Form, 2)).x(),
                            Form->mapToGlobal(SlotCentre(*Form, 2)).y()),
             Row()->child(2));
    const QPoint letter = Form->mapToGlobal(TileAt(*Form, 8)->BoardRect().center());
    QCOMPARE(Grid()->childAt(letter.x(), letter.y()), Iface(TileAt(*Form, 8)));
}

void AccessibilityTest::eachObjectHasTheRoleAScreenReaderSaysLeastOf_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QStringList>("children"); // the names of its children, where they tell it
    // A container a screen reader passes over: a list it would name and count, «Буквы. Список
    // с 18 элементами.», before the letter whenever the focus came back from another window.
    QTest::newRow("the grid") << "grid" << QAccessible::Client << QStringList{};
    // Said by its letter and colour alone as the cursor comes: no role with each move.
    QTest::newRow("a letter") << "letter" << QAccessible::ListItem << QStringList{};
    // Said with its text, the role after its name: an alert's role, «тревога», comes first.
    QTest::newRow("the exit question")
        << "question" << QAccessible::Dialog
        << QStringList{QString(), QStringLiteral("Выйти из игры?"), QString()};
}

void AccessibilityTest::eachObjectHasTheRoleAScreenReaderSaysLeastOf()
{
    QFETCH(QString, object);
    QFETCH(QAccessible::Role, role);
    QFETCH(QStringList, children);
    TExitQuestion question(Form.get());
    QAccessibleInterface *iface = object == "grid"     ? Grid()
                                  : object == "letter" ? Iface(TileAt(*Form, 0))
                                                       : Iface(&question);
    QVERIFY(iface);
    QCOMPARE(iface->role(), role);
    if (object == "grid") {
        // Its letters are still counted as the grid's eighteen, for where-am-I.
        QCOMPARE(iface->childCount(), TaskGridCells);
        for (int i = 0; i < iface->childCount(); ++i)
            QCOMPARE(iface->child(i)->role(), QAccessible::ListItem);
    }
    if (object == "question") {
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Вопрос"));
        QStringList names;
        for (int i = 0; i < iface->childCount(); ++i)
            names << iface->child(i)->text(QAccessible::Name);
        QCOMPARE(names, children);
        // Its answers stay buttons, pressed as buttons are.
        for (QPushButton *button : {question.YesButton(), question.NoButton()})
            QCOMPARE(Iface(button)->role(), QAccessible::PushButton);
    }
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
            // A filled window tells its letter's colour and place, as the letter does.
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
    // The last letter is told with the feedback: the word built, or its letters.
    const QString wrongWord = QStringLiteral("Неправильно, попробуй еще раз. З, Б, Е, Р, А.");
    QTest::newRow("right word")
        << 1 << false << false << QStringList{"Верно! Зебра."} << Title(2).left(3);
    QTest::newRow("right word, the cursor shown")
        << 1 << false << true << QStringList{"Верно! Зебра."} << Title(2).left(3);
    QTest::newRow("wrong word: the same task again, new letters")
        << 1 << true << false << QStringList{wrongWord} << Title(1);
    QTest::newRow("wrong word, the cursor shown")
        << 1 << true << true << QStringList{wrongWord} << Title(1);
    QTest::newRow("last level: praise twice, then a new game")
        << 9 << false << false << QStringList{"Верно! Зебра.", "Ты прошел всю игру!"}
        << Title(1).left(3);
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
    QTRY_VERIFY(!Announced().isEmpty() && Announced().last().startsWith(nextTask));

    // Each letter but the last as it came into its slot, with the row as it stood; then each
    // feedback as it came up; then the task, once its level is built, also when it is the same
    // task again, wherever the cursor stands. Nothing took the focus meanwhile.
    QStringList expected;
    for (int i = 1; i < cells.size(); ++i)
        expected << PlacementSaid(cells.mid(0, i));
    expected << feedback;
    QString task = Form->findChild<QLabel *>("Label1")->text() + QLatin1Char('.');
    QVERIFY2(task.startsWith(nextTask), qPrintable(task));
    if (wrong)
        task += QStringLiteral(" Буквы новые.");
    expected << task;
    QCOMPARE(Announced(), expected);
    QCOMPARE(FocusTrail(), QStringList());
    QCOMPARE(Announcer::LastAnnounced(Form.get()), task);
}

void AccessibilityTest::theCursorsLetterTakesTheFocusAndKeysAreAnswered_data()
{
    // Keys, with 0 for a click of the mouse on the board away from any letter.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("trail");
    QTest::addColumn<QStringList>("announced");
    QTest::addColumn<QString>("lastSaid");
    const QString firstRow = QStringLiteral(
        "Ряд 1: Р синий, Ж розовый, Ш зелёный, З синий, Ю светло-зелёный, Ф оранжевый");
    QTest::newRow("the first key shows the cursor on the top-left letter")
        << QList<int>{Qt::Key_Down} << QStringList{"letter Р"} << QStringList() << "синий";
    QTest::newRow("down, down, right") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Right}
                                       << QStringList{"letter Р", "letter Ы", "letter Е"}
                                       << QStringList() << "синий";
    QTest::newRow("stopped at the edge: the edge is said")
        << QList<int>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Up} << QStringList{"letter Р"}
        << QStringList{"Край", "Край"} << "синий";
    QTest::newRow("Space: the letter goes in, the focus stays on it")
        << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}
        << QStringList{"letter Р", "letter З"} << QStringList{PlacementSaid({3})} << "синий";
    QTest::newRow("Tab goes round the task's letters, Shift+Tab back")
        << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab,
                      Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab}
        << QStringList{"letter Р", "letter З", "letter Е", "letter Б",
                       "letter А", "letter Р", "letter А"}
        << QStringList() << "синий";
    QTest::newRow("Tab passes over a placed letter")
        << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Backtab}
        << QStringList{"letter Р", "letter З", "letter Е", "letter Р"}
        << QStringList{PlacementSaid({3})} << "синий";
    QTest::newRow("F4 says the task's letters by rows")
        << QList<int>{Qt::Key_F4} << QStringList()
        << QStringList{"Синие: ряд 1 — Р, З; ряд 2 — Е; ряд 3 — Б, А."} << "";
    QTest::newRow("F4 leaves out the letters placed")
        << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Space,
                      Qt::Key_F4}
        << QStringList{"letter Р", "letter З", "letter Е"}
        << QStringList{PlacementSaid({3}), PlacementSaid({3, 7}),
                       "Синие: ряд 1 — Р; ряд 3 — Б, А."}
        << "синий";
    QTest::newRow("two placed, then back onto the first")
        << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                      Qt::Key_Space, Qt::Key_Down,  Qt::Key_Left,  Qt::Key_Left,
                      Qt::Key_Space, Qt::Key_Up,    Qt::Key_Right, Qt::Key_Right}
        << QStringList{"letter Р", "letter Ж", "letter Ш", "letter З", "letter Ц",
                       "letter Щ", "letter Е", "letter Ж", "letter Ш", "letter З"}
        << QStringList{PlacementSaid({3}), PlacementSaid({3, 7})} << "синий, в окошке";
    QTest::newRow("Space on a placed letter: nothing new")
        << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Space}
        << QStringList{"letter Р", "letter З"} << QStringList{PlacementSaid({3})} << "синий";
    QTest::newRow("F2 reads the cursor's row")
        << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_F2} << QStringList{"letter Р", "letter Ы"}
        << QStringList{"Ряд 2: Ы серый, Е синий, Щ голубой, Ц красный, М розовый, Д зелёный"}
        << "серый";
    QTest::newRow("F2 before the cursor shows: the first row")
        << QList<int>{Qt::Key_F2} << QStringList() << QStringList{firstRow} << "";
    QTest::newRow("F2 with a letter placed: its cell is empty")
        << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space, Qt::Key_F2}
        << QStringList{"letter Р", "letter З"}
        << QStringList{PlacementSaid({3}),
                       QStringLiteral("Ряд 1: Р синий, Ж розовый, Ш зелёный, пусто, "
                                      "Ю светло-зелёный, Ф оранжевый")}
        << "синий";
    QTest::newRow("a mouse press gives the focus to the board; the next key, the letter")
        << QList<int>{Qt::Key_Right, 0, Qt::Key_Right}
        << QStringList{"letter Р", "board", "letter Р"} << QStringList() << "синий";
}

void AccessibilityTest::theCursorsLetterTakesTheFocusAndKeysAreAnswered()
{
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, trail);
    QFETCH(QStringList, announced);
    QFETCH(QString, lastSaid);
    for (int key : keys) {
        if (key)
            QTest::keyClick(Form->windowHandle(), Qt::Key(key));
        else
            QTest::mouseClick(Form->windowHandle(), Qt::LeftButton, {}, QPoint(500, 600));
    }
    QCOMPARE(FocusTrail(), trail);
    QCOMPARE(Announced(), announced);
    // Said as the focus came.
    QCOMPARE(Seen.isEmpty() ? QString() : [] {
        for (qsizetype i = Seen.size() - 1; i >= 0; --i)
            if (Seen[i].Type == QAccessible::Focus)
                return Seen[i].Description;
        return QString();
    }(), lastSaid);
    // Only the letter that carries the cursor says it is focused, wherever it lies.
    QStringList focused;
    for (int cell = 0; cell < TaskGridCells; ++cell)
        if (Iface(TileAt(*Form, cell))->state().focused)
            focused << QStringLiteral("letter ") + TileAt(*Form, cell)->Letter();
    for (int slot = 0; slot < Row()->childCount(); ++slot)
        QVERIFY(!Row()->child(slot)->state().focused);
    QCOMPARE(focused, trail.isEmpty() || trail.last() == QLatin1String("board")
                          ? QStringList()
                          : trail.mid(trail.size() - 1));
    QCOMPARE(Grid()->focusChild() ? Grid()->focusChild()->text(QAccessible::Name) : QString(),
             focused.isEmpty() ? QString() : focused[0].mid(7));
}

void AccessibilityTest::backInFrontTheCursorsLetterTakesTheFocus()
{
    // Another window in front and closed again, as the exit question is: the letter under the
    // cursor takes the focus back from the window, and the task is not said again.
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    QTest::keyClick(Form->windowHandle(), Qt::Key_Right);
    QTest::keyClick(Form->windowHandle(), Qt::Key_Right);
    QDialog other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    ForgetWhatWasSeen();
    other.close();
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    QTRY_COMPARE(FocusTrail().mid(FocusTrail().size() - 1), QStringList{"letter Ж"});
    QCOMPARE(Announced(), QStringList());
}

void AccessibilityTest::fullScreenIsSaid()
{
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    ForgetWhatWasSeen();
    QTest::keyClick(Form->windowHandle(), Qt::Key_F11);
    QTest::keyClick(Form->windowHandle(), Qt::Key_F11);
    QCOMPARE(Announced(), (QStringList{"Во весь экран", "Обычное окно"}));
}

void AccessibilityTest::everySentenceReachesTheEcho_data()
{
    QTest::addColumn<bool>("listening");
    QTest::newRow("a screen reader listens") << true;
    // As in a browser, where Qt never counts a screen reader active: the echo is all there is.
    QTest::newRow("no screen reader listens") << false;
}

void AccessibilityTest::everySentenceReachesTheEcho()
{
    QFETCH(bool, listening);
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    QPlatformAccessibility *accessibility =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QStringList echoed;
    struct TRestore
    {
        QPlatformAccessibility *Accessibility;
        ~TRestore()
        {
            Announcer::SetEcho({});
            Accessibility->setActive(true);
        }
    } restore{accessibility};
    accessibility->setActive(listening);
    Announcer::SetEcho([&echoed](const QString &text) { echoed << text; });
    ForgetWhatWasSeen();

    Press(Iface(TileAt(*Form, ScriptedWordCells[0])));
    QTRY_COMPARE(Form->Game().Answer[0], ScriptedWordCells[0]);
    QTest::keyClick(Form->windowHandle(), Qt::Key_F11);
    QTest::keyClick(Form->windowHandle(), Qt::Key_F11);
    const QStringList expected{PlacementSaid(ScriptedWordCells.mid(0, 1)),
                               QStringLiteral("Во весь экран"), QStringLiteral("Обычное окно")};
    QCOMPARE(echoed, expected);
    QCOMPARE(Announced(), listening ? expected : QStringList());

    // An empty echo stops it; the sentences still go to a screen reader that listens.
    Announcer::SetEcho({});
    Press(Iface(TileAt(*Form, ScriptedWordCells[1])));
    QTRY_COMPARE(Form->Game().Answer[1], ScriptedWordCells[1]);
    QCOMPARE(echoed, expected);
    QCOMPARE(Announced().size(), listening ? expected.size() + 1 : 0);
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
    // Said in Russian letters, as the pupil reads them.
    QCOMPARE(Iface(about.findChild<QWidget *>("BitBtn1"))->text(QAccessible::Name),
             QStringLiteral("ОК"));
    QCOMPARE(Iface(about.findChild<QWidget *>("Label1"))->text(QAccessible::Name),
             QStringLiteral("Тренажёр «Тимпаро», версия 1.0"));
    // The saying is a text of the window, read whole, not line by line as a text box is: the
    // box is narrow, and every saying takes several lines in it.
    QAccessibleInterface *saying = Iface(memo);
    QCOMPARE(saying->role(), QAccessible::StaticText);
    QCOMPARE(saying->text(QAccessible::Name), first);
    QVERIFY(!saying->textInterface());
    QVERIFY(saying->state().focusable);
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
}

void AccessibilityTest::keysAndPressesDuringAFeedbackAreDropped_data()
{
    QTest::addColumn<TPupilAction>("during");
    QTest::newRow("Right, then Space") << Keys({Qt::Key_Right, Qt::Key_Space});
    QTest::newRow("Down") << Keys({Qt::Key_Down});
    QTest::newRow("Tab") << Keys({Qt::Key_Tab});
    QTest::newRow("Enter") << Keys({Qt::Key_Return});
    QTest::newRow("F1") << Keys({Qt::Key_F1});
    QTest::newRow("F2") << Keys({Qt::Key_F2});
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

    // The next level starts untouched, its task the last thing said; nothing took the focus.
    QTRY_VERIFY(!Announced().isEmpty() && Announced().last().startsWith(Title(2).left(3)));
    QTest::qWait(50);
    QCOMPARE(Form->Game().Answer.count(-1), Form->Game().Answer.size());
    QCOMPARE(keys.Cell(), 0);
    QCOMPARE(aboutOpened, 0);
    QCOMPARE(speaker.Said, QStringList());
    // Each placement but the last, which the praise tells, the praise and the task, and nothing
    // more.
    QCOMPARE(Announced().size(), ScriptedWordCells.size() + 1);
    QCOMPARE(FocusTrail(), QStringList{"letter Р"});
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
