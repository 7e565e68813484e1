// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardaccessibility.h"

#include "announcer.h"
#include "board.h"
#include "graphicscolor.h"
#include "lettertile.h"
#include "phrases.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <array>
#include <utility>

namespace BoardAccessibility {
namespace {

void AnnounceCursor(TLetterTile *tile);
QAccessibleInterface *GridOf(const TBoard *board);

// How long the grid holds a screen reader's focus before the letter takes it, as the window comes
// back to the front: long enough for Orca to take it as a focus of its own, not a passing one.
constexpr std::chrono::milliseconds GridHeardFirst{200};

// The board, while it is whole: the painted row and its slots read its game, which is gone once
// the window is being destroyed, though the widget still hides its children then.
const TBoard *Alive(const QPointer<TBoard> &board)
{
    return qobject_cast<const TBoard *>(board.data());
}

// Screen coordinates of a box on the board, whose numbers are the board's own pixels.
QRect OnScreen(const TBoard *board, const QRect &box)
{
    const QRect inWindow = board->Zoom().ToWindow(box);
    return {board->mapToGlobal(inWindow.topLeft()), inWindow.size()};
}

// The answer row and its slots are painted on the board: they show while it does.
QAccessible::State ShownWith(const QPointer<TBoard> &board)
{
    QAccessible::State s;
    s.invisible = !Alive(board) || !board->isVisible();
    return s;
}

// The tile the keyboard cursor frames, while the cursor is shown.
const TLetterTile *CursorTile(const TBoard *board)
{
    return board && board->Cursor().Shown() ? board->TileUnderCursor() : nullptr;
}

// The task lines of the boards.
QHash<const QObject *, QPointer<QLabel>> &Titles()
{
    static QHash<const QObject *, QPointer<QLabel>> titles;
    return titles;
}

// The board whose task a title shows.
const TBoard *BoardOf(const QWidget *title)
{
    for (auto it = Titles().cbegin(); it != Titles().cend(); ++it)
        if (it.value() == title)
            return qobject_cast<const TBoard *>(it.key());
    return nullptr;
}

// The title's words after the task: that the letters are new after a wrong word. Where the
// cursor stands is left to the first key: Tab says the task's first letter then.
QString TaskAddition(const QWidget *title)
{
    const TBoard *board = BoardOf(title);
    return board && board->Game().LaidOutAnew ? QStringLiteral("Буквы новые.") : QString();
}

// A letter tile: an item of the grid named by its letter and described by its colour ("синий"),
// and once it lies in the answer row by that too; pressing it
// does what Space does on its cell. An item rather than a button: a screen reader then says only
// the letter and its colour, not "button" with every letter.
class TTileAccessible : public QAccessibleWidget
{
public:
    explicit TTileAccessible(TLetterTile *tile)
        : QAccessibleWidget(tile, QAccessible::ListItem),
          Board(qobject_cast<TBoard *>(tile->parent()))
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return Tile()->Letter();
        case QAccessible::Description:
            return TileDescription(*Tile());
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const TBoard *board = Alive(Board);
        // Not checked once placed: a screen reader would add «отмечено» to the letter, where
        // the description already says «в окошке».
        s.focusable = true;
        s.focused = board && CursorTile(board) == Tile();
        return s;
    }
    // The grid holds the tiles, so that a screen reader counts the eighteen letters, not every
    // control of the window; a tile of the level before, off the board, still names it, so that
    // a screen reader whose focus it had finds the grid it came from (TBoard::FreeTile).
    QAccessibleInterface *parent() const override
    {
        QAccessibleInterface *grid = GridOf(Alive(Board));
        return grid ? grid : QAccessibleWidget::parent();
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction())
            Tile()->Activate();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    TLetterTile *Tile() const { return static_cast<TLetterTile *>(widget()); }

    QPointer<TBoard> Board; // the board the tile was made on
};

// The grid of letters: the level's tiles in the order of their home cells, row by row,
// wherever a tile lies now.
class TGridAccessible : public QAccessibleInterface
{
public:
    explicit TGridAccessible(TBoard *board) : Board(board) {}

    bool isValid() const override { return Alive(Board); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return Alive(Board) ? Board->windowHandle() : nullptr; }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface *focusChild() const override
    {
        const TLetterTile *tile = CursorTile(Alive(Board));
        return tile ? QAccessible::queryAccessibleInterface(const_cast<TLetterTile *>(tile))
                    : nullptr;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (TLetterTile *tile : Tiles())
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(tile);
                iface && iface->rect().contains(x, y))
                return iface;
        return nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(Board);
    }
    QAccessibleInterface *child(int index) const override
    {
        const QVector<TLetterTile *> tiles = Tiles();
        return index >= 0 && index < tiles.size()
                   ? QAccessible::queryAccessibleInterface(tiles[index])
                   : nullptr;
    }
    int childCount() const override { return int(Tiles().size()); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(Tiles().indexOf(qobject_cast<TLetterTile *>(child->object()))) : -1;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QStringLiteral("Буквы") : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!Alive(Board))
            return {};
        const TBoardGeometry g = Board->Geometry();
        const int rows = TaskGridCells / TaskGridWidth;
        return OnScreen(Board, g.CellRect(0, 0).united(g.CellRect(rows - 1, TaskGridWidth - 1)));
    }
    // A container a screen reader passes over, not a list: as the focus comes onto a letter from
    // elsewhere (the window, the exit question, the about window) it would say the list's name
    // and its count, «Буквы. Список с 18 элементами.», before the letter every time. It still
    // counts the letters for where-am-I.
    QAccessible::Role role() const override { return QAccessible::Client; }
    QAccessible::State state() const override { return ShownWith(Board); }

private:
    QVector<TLetterTile *> Tiles() const
    {
        QVector<TLetterTile *> tiles;
        const TBoard *board = Alive(Board);
        for (int cell = 0; board && cell < TaskGridCells; ++cell)
            if (TLetterTile *tile = board->TileAt(cell))
                tiles.append(tile);
        return tiles;
    }

    QPointer<TBoard> Board;
};

// One slot of the answer row, named by the letter in it.
class TSlotAccessible : public QAccessibleInterface
{
public:
    TSlotAccessible(QAccessibleInterface *row, TBoard *board, int index)
        : Row(row), Board(board), Index(index)
    {
    }

    bool isValid() const override
    {
        return Alive(Board) && Index < Alive(Board)->Game().Answer.size();
    }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return Alive(Board) ? Board->windowHandle() : nullptr; }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return Row; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        const TLetter *letter = Letter();
        if (t == QAccessible::Name)
            return letter ? letter->Letter : EmptySlotName();
        if (t == QAccessible::Description)
            return letter && letter->Image ? TileDescription(*letter->Image) : QString();
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        return isValid() ? OnScreen(Board, Board->Geometry().SlotRect(Index)) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        // The cursor's focus stays on the letter in the grid, wherever the letter lies.
        return ShownWith(Board);
    }

private:
    // The letter lying in this slot, null while it is empty.
    const TLetter *Letter() const
    {
        return isValid() ? Board->Game().SlotLetter(Index) : nullptr;
    }

    QAccessibleInterface *Row;
    QPointer<TBoard> Board;
    int Index;
};

// The answer row: as many slots as the word has letters, in order.
class TAnswerRowAccessible : public QAccessibleInterface
{
public:
    explicit TAnswerRowAccessible(TBoard *board) : Board(board) {}
    ~TAnswerRowAccessible() override
    {
        for (QAccessible::Id id : std::as_const(SlotIds))
            QAccessible::deleteAccessibleInterface(id);
    }

    bool isValid() const override { return Alive(Board); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return Alive(Board) ? Board->windowHandle() : nullptr; }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (child(i)->rect().contains(x, y))
                return child(i);
        return nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(Board);
    }
    int childCount() const override
    {
        return Alive(Board) ? int(Alive(Board)->Game().Answer.size()) : 0;
    }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Made once for each slot position and kept: a slot reads the game when asked.
        while (SlotIds.size() <= index) {
            auto *slot = new TSlotAccessible(const_cast<TAnswerRowAccessible *>(this), Board,
                                             int(SlotIds.size()));
            SlotIds.append(QAccessible::registerAccessibleInterface(slot));
        }
        return QAccessible::accessibleInterface(SlotIds[index]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < SlotIds.size() && i < childCount(); ++i)
            if (QAccessible::accessibleInterface(SlotIds[i]) == child)
                return i;
        return -1;
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QStringLiteral("Окошки для слова") : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!Alive(Board))
            return {};
        const TBoardGeometry g = Board->Geometry();
        return OnScreen(Board, g.RowRect());
    }
    QAccessible::Role role() const override { return QAccessible::List; }
    QAccessible::State state() const override { return ShownWith(Board); }

private:
    QPointer<TBoard> Board;
    mutable QVector<QAccessible::Id> SlotIds;
};

// The main window, with the answer row and the grid, which are painted and not controls, among
// its children just after the task line; the tiles are the grid's children.
class TBoardAccessible : public QAccessibleWidget
{
public:
    explicit TBoardAccessible(TBoard *board) : QAccessibleWidget(board, QAccessible::Window) {}
    ~TBoardAccessible() override
    {
        for (QAccessible::Id id : {RowId, GridId})
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(Children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QVector<QAccessibleInterface *> children = Children();
        return index >= 0 && index < children.size() ? children[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(Children().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

    QAccessibleInterface *Row() const
    {
        if (!RowId)
            RowId = QAccessible::registerAccessibleInterface(
                new TAnswerRowAccessible(qobject_cast<TBoard *>(widget())));
        return QAccessible::accessibleInterface(RowId);
    }
    QAccessibleInterface *Grid() const
    {
        if (!GridId)
            GridId = QAccessible::registerAccessibleInterface(
                new TGridAccessible(qobject_cast<TBoard *>(widget())));
        return QAccessible::accessibleInterface(GridId);
    }

private:
    QVector<QAccessibleInterface *> Children() const
    {
        const QLabel *title = Titles().value(widget());
        QVector<QAccessibleInterface *> children;
        const int controls = QAccessibleWidget::childCount();
        for (int i = 0; i < controls; ++i) {
            QAccessibleInterface *control = QAccessibleWidget::child(i);
            if (qobject_cast<TLetterTile *>(control->object()))
                continue;
            children << control;
            if (title && control->object() == title)
                children << Row() << Grid();
        }
        if (!title)
            children << Row() << Grid();
        return children;
    }

    mutable QAccessible::Id RowId = 0;
    mutable QAccessible::Id GridId = 0;
};

QAccessibleInterface *GridOf(const TBoard *board)
{
    auto *iface = dynamic_cast<TBoardAccessible *>(
        QAccessible::queryAccessibleInterface(const_cast<TBoard *>(board)));
    return iface ? iface->Grid() : nullptr;
}

QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String(TLetterTile::staticMetaObject.className()))
        return new TTileAccessible(static_cast<TLetterTile *>(widget));
    if (auto *board = qobject_cast<TBoard *>(widget))
        return new TBoardAccessible(board);
    return nullptr;
}

// Drops an interface that was made for the object before this module was asked, when assistive
// technology was already listening as the window's controls were made.
template <class TInterface> void ForgetEarlierInterface(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (iface && !dynamic_cast<TInterface *>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

// The task on screen as a level begins: "2. Собери слово из букв красного цвета.", after a wrong
// word with "Буквы новые." after it.
QString TaskWords(const QLabel *title)
{
    const QString addition = TaskAddition(title);
    return title->text() + QLatin1Char('.') +
           (addition.isEmpty() ? QString() : QLatin1Char(' ') + addition);
}

// The task on screen, said once: the title remembers the task it last said, so that the first
// level is not said again when its window first comes to the front after it.
constexpr char SaidTaskProperty[] = "timparoSaidTask";
// Set once a screen reader has taken the window in, the first time it came to the front: a task
// said before that, as the window came, would be cut short by the window's name or never taken,
// and is said then instead.
constexpr char TakenInProperty[] = "timparoTakenIn";

bool TakenIn(const QLabel *title)
{
    return title->property(TakenInProperty).toBool();
}

bool TaskSaid(const QLabel *title)
{
    return title->property(SaidTaskProperty).toString() == title->text();
}

void SayTask(QLabel *title)
{
    // Said only once something took it: a screen reader started later has it said then.
    if (Announcer::Announce(title, TaskWords(title)))
        title->setProperty(SaidTaskProperty, title->text());
}

// Says the task that no one has heard yet, once a screen reader has taken the window in.
// How long a screen reader may still be taking in a window that has just come to the front, as
// the window's platform has it (Install).
std::chrono::milliseconds WindowTakenIn{0};

void SayTaskOnceTakenIn(QLabel *title)
{
    QTimer::singleShot(WindowTakenIn, title, [title] {
        title->setProperty(TakenInProperty, true);
        // Where nothing needs taking in (the page), a window in front as its level came may
        // have said it already.
        if (title->window()->isActiveWindow() && !TaskSaid(title))
            SayTask(title);
    });
}

// A screen reader that starts while the game is on screen hears its task as it takes the window
// in, as if the window had just come to the front.
class TScreenReaderStarts : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (!active)
            return;
        for (QLabel *title : std::as_const(Titles()))
            if (title && TakenIn(title))
                SayTaskOnceTakenIn(title);
    }
};

// What the window says as it comes to the front. The first time, the task, once a screen reader
// has taken the window in: it says the window's name first, and Orca 48 reads no more of the
// window by itself. Every later time
// (after the exit question, another program), the letter the cursor stands on, which takes the
// focus back from the window: the pupil hears where they are, and Orca 48, which takes a key that
// opens a window while its focus is on a window for a move within that new window, would
// otherwise not say the about window as F1 opens it.
void WindowCameToFront(TBoard *board, QLabel *title, bool first)
{
    if (first) {
        SayTaskOnceTakenIn(title);
        return;
    }
    // The task, if no one has heard it yet (the window was behind another as a screen reader
    // would have taken it in the first time).
    if (!TaskSaid(title))
        SayTaskOnceTakenIn(title);
    // After the window's own focus, which the activation brings. The grid first, a moment
    // before: Orca 48 keeps its focus on the letter while the about window is up, takes the
    // letter focused again for no move at all and said nothing of where the pupil is back; a
    // focus on the window itself it drops, since the window loses it again at once. The grid's
    // name is what Orca 43 says here anyway.
    QTimer::singleShot(0, board, [board] {
        if (!CursorTile(board) || !QAccessible::isActive())
            return;
        if (QAccessibleInterface *grid = GridOf(board)) {
            QAccessibleEvent focus(grid, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
        QTimer::singleShot(GridHeardFirst, board, [board] {
            if (TLetterTile *tile = const_cast<TLetterTile *>(CursorTile(board)))
                AnnounceCursor(tile);
        });
    });
}

void AnnounceTask(QLabel *title)
{
    // Said once the level is on screen, after the feedback, with the cursor where it starts;
    // the first level is said as the window first comes to the front, once a screen reader has
    // taken it in, whether the window was in front before the level or after.
    QTimer::singleShot(0, title, [title] {
        if (TakenIn(title) && title->window()->isActiveWindow())
            SayTask(title);
    });
}

void AnnouncePlacement(TBoard *board)
{
    // The focus stays on the grid: the pupil hears where the letter went, not the row anew. The
    // last letter is told by the feedback that comes with it (FeedbackWords), at once.
    if (const QString words = PlacementWords(board->Game()); !words.isEmpty())
        Announcer::Announce(board, words);
}

void AnnounceCursor(TLetterTile *tile)
{
    if (!tile || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(tile, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void AnnounceCursorHidden(TBoard *board)
{
    // The focus goes back to the window: a screen reader that still had it on the letter would
    // take the cursor's showing there again for no change and say nothing.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent focus(board, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void AnnounceEdge(TBoard *board)
{
    Announcer::Announce(board, EdgeWord());
}

} // namespace

void Install(TBoard *board, QLabel *title, std::chrono::milliseconds windowTakenIn)
{
    static TScreenReaderStarts screenReaderStarts;
    static const bool installed = (QAccessible::installFactory(Factory),
                                   QAccessible::installActivationObserver(&screenReaderStarts), true);
    Q_UNUSED(installed);
    WindowTakenIn = windowTakenIn;
    Titles().insert(board, title);
    QObject::connect(board, &QObject::destroyed, [board] { Titles().remove(board); });
    QObject::connect(board, &TBoard::CameToFront, title, [board, title, first = true]() mutable {
        WindowCameToFront(board, title, std::exchange(first, false));
    });
    ForgetEarlierInterface<TBoardAccessible>(board);
    QObject::connect(board, &TBoard::LevelLaidOut, title, [title] { AnnounceTask(title); });
    QObject::connect(board, &TBoard::LetterPlaced, board,
                     [board] { AnnouncePlacement(board); });
    QObject::connect(board, &TBoard::CursorCameTo, board, &AnnounceCursor);
    QObject::connect(board, &TBoard::CursorHidden, board, [board] { AnnounceCursorHidden(board); });
    QObject::connect(board, &TBoard::EdgeMet, board, [board] { AnnounceEdge(board); });
}

void AnnounceRow(TBoard *board)
{
    Announcer::Announce(board, GridRowWords(*board, NumToCoords(board->Cursor().Cell()).r));
}

void AnnounceTaskLetters(TBoard *board)
{
    if (const QString words = TaskLettersWords(board->Game()); !words.isEmpty())
        Announcer::Announce(board, words);
}

void AnnounceFeedback(TBoard *board, const QString &text)
{
    Announcer::Announce(board, FeedbackWords(board->Game(), text));
}

QString TileDescription(const TLetterTile &tile)
{
    // The place is not said with every move: it costs a child three times the colour's time, and
    // the task's letters come by rows with F4, the cursor's row with F2.
    const QString colour = ColourWord(tile.Color());
    const auto *board = qobject_cast<const TBoard *>(tile.parent());
    const bool placed = board && board->Game().AnswerHas(tile.Tag);
    return placed ? colour + QStringLiteral(", в окошке") : colour;
}

QString GridRowWords(const TBoard &board, int row)
{
    QStringList letters;
    for (int c = 0; c < TaskGridWidth; ++c) {
        const TLetterTile *tile = board.TileAt(CoordsToNum(row, c));
        if (!tile || board.Game().AnswerHas(tile->Tag))
            letters << QStringLiteral("пусто");
        else
            letters << tile->Letter() + QLatin1Char(' ') + ColourWord(tile->Color());
    }
    return QStringLiteral("Ряд %1: ").arg(row + 1) + letters.join(QStringLiteral(", "));
}

QString EdgeWord()
{
    return QStringLiteral("Край");
}

QString ColourWord(const QColor &color)
{
    for (const TLetterColor &letterColor : LetterColors)
        if (ToQColor(letterColor) == color)
            return QString::fromUtf8(letterColor.Word);
    return {};
}

QString EmptySlotName()
{
    return QStringLiteral("пустое окошко");
}

} // namespace BoardAccessibility
