// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardaccessibility.h"

#include "board.h"
#include "graphicscolor.h"
#include "lettertile.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWindow>

#include <array>

namespace BoardAccessibility {
namespace {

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

// "во втором окошке из четырёх": where a placed letter stands, in words, as a digit would be
// read in the wrong case.
QString SlotWords(int slot, int count)
{
    static const char *const ordinals[] = {"первом", "втором", "третьем", "четвёртом",
                                           "пятом",  "шестом", "седьмом", "восьмом"};
    static const char *const counts[] = {"одного", "двух",  "трёх", "четырёх",
                                         "пяти",   "шести", "семи", "восьми"};
    constexpr int known = int(std::size(ordinals));
    const QString place = slot < known ? QString::fromUtf8(ordinals[slot])
                                       : QString::number(slot + 1) + QStringLiteral("-м");
    const QString of =
        count <= known ? QString::fromUtf8(counts[count - 1]) : QString::number(count);
    return (slot == 1 ? QStringLiteral("во ") : QStringLiteral("в ")) + place +
           QStringLiteral(" окошке из ") + of;
}

// The answer row as it stands: "В окошках: К, О, пусто, пусто."
QString RowWords(const TBoard &board)
{
    const TTask *task = board.Game().CurrentTask();
    QStringList windows;
    for (int num : board.Game().Answer) {
        if (num < 0 || !task) {
            windows << QStringLiteral("пусто");
            continue;
        }
        windows << board.Game().CellLetter(num)->Letter;
    }
    return QStringLiteral("В окошках: ") + windows.join(QStringLiteral(", ")) + QLatin1Char('.');
}

// The heading's words after the task: that the letters are new after a wrong word, and where
// the cursor stands as a level begins, since the heading, not the letter, takes the focus then.
QString HeadingDescription(const QWidget *heading)
{
    QStringList words;
    const auto *board = qobject_cast<const TBoard *>(heading->parent());
    if (board && board->Game().LaidOutAnew)
        words << QStringLiteral("Буквы новые.");
    if (const TLetterTile *tile = CursorTile(board))
        words << QStringLiteral("Рамка на букве %1, %2.")
                     .arg(tile->Letter(), ColourWord(tile->Color()));
    return words.join(QLatin1Char(' '));
}

// A laid-out control seen in another role than its kind's, with its own name and press action;
// the task heading also with its description.
struct TExposure
{
    QAccessible::Role Role;
    std::function<QString()> Name;
    std::function<void()> Press;
    std::function<bool()> Pressable;

    bool CanPress() const { return Press && (!Pressable || Pressable()); }
};

QHash<const QObject *, TExposure> &Exposed()
{
    static QHash<const QObject *, TExposure> exposed;
    return exposed;
}

class TExposedAccessible : public QAccessibleWidget
{
public:
    TExposedAccessible(QWidget *widget, TExposure exposure)
        : QAccessibleWidget(widget, exposure.Role), Exposure(std::move(exposure))
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return Exposure.Name();
        if (t == QAccessible::Description && Exposure.Role == QAccessible::Heading)
            return HeadingDescription(widget());
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        return Exposure.CanPress() ? QStringList{pressAction()} : QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        if (Exposure.CanPress() && name == pressAction())
            QMetaObject::invokeMethod(widget(), Exposure.Press, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(name);
    }

private:
    TExposure Exposure;
};

// A letter tile: an item named by its letter and described by its colour, and once it lies in
// the answer row by its window there and the row as it stands; pressing it does what Space does
// on its cell. An item rather than a button: a screen reader then says only the letter and its
// colour, not "button" with every letter.
class TTileAccessible : public QAccessibleWidget
{
public:
    explicit TTileAccessible(TLetterTile *tile) : QAccessibleWidget(tile, QAccessible::ListItem) {}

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
        const auto *board = qobject_cast<const TBoard *>(Tile()->parent());
        s.checked = board && board->Game().AnswerHas(Tile()->Tag);
        s.focusable = true;
        // Once the letter lies in the row, its window there carries the cursor's focus.
        s.focused = board && CursorTile(board) == Tile() && !s.checked;
        return s;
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
        QAccessible::State s = ShownWith(Board);
        const TLetter *letter = Letter();
        s.focusable = letter != nullptr;
        s.focused = letter && letter->Image && CursorTile(Alive(Board)) == letter->Image;
        return s;
    }

private:
    // The letter lying in this slot, null while it is empty.
    const TLetter *Letter() const
    {
        if (!isValid())
            return nullptr;
        return Board->Game().CellLetter(Board->Game().Answer[Index]);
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

// The main window, with the answer row, which is painted and not a control, among its
// children just after the task heading.
class TBoardAccessible : public QAccessibleWidget
{
public:
    explicit TBoardAccessible(TBoard *board) : QAccessibleWidget(board, QAccessible::Window) {}
    ~TBoardAccessible() override
    {
        if (RowId)
            QAccessible::deleteAccessibleInterface(RowId);
    }

    // Said with the window's name when it comes to the front: the task at hand.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description && RowIndex() > 0)
            return QAccessibleWidget::child(RowIndex() - 1)->text(QAccessible::Name);
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface *child(int index) const override
    {
        const int row = RowIndex();
        if (index == row)
            return Row();
        return QAccessibleWidget::child(index < row ? index : index - 1);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child && child == Row())
            return RowIndex();
        const int index = QAccessibleWidget::indexOfChild(child);
        return index < RowIndex() ? index : index + 1;
    }

    QAccessibleInterface *Row() const
    {
        if (!RowId)
            RowId = QAccessible::registerAccessibleInterface(
                new TAnswerRowAccessible(qobject_cast<TBoard *>(widget())));
        return QAccessible::accessibleInterface(RowId);
    }

private:
    int RowIndex() const
    {
        const int controls = QAccessibleWidget::childCount();
        for (int i = 0; i < controls; ++i)
            if (QAccessibleWidget::child(i)->role() == QAccessible::Heading)
                return i + 1;
        return 0;
    }

    mutable QAccessible::Id RowId = 0;
};

QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (const auto exposure = Exposed().constFind(object); exposure != Exposed().cend())
        return new TExposedAccessible(widget, *exposure);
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

TAnswerRowAccessible *RowOf(TBoard *board)
{
    auto *iface = dynamic_cast<TBoardAccessible *>(QAccessible::queryAccessibleInterface(board));
    return iface ? static_cast<TAnswerRowAccessible *>(iface->Row()) : nullptr;
}

} // namespace

void Install(TBoard *board)
{
    static const bool installed = (QAccessible::installFactory(Factory), true);
    Q_UNUSED(installed);
    ForgetEarlierInterface<TBoardAccessible>(board);
}

void ExposeAs(QWidget *widget, QAccessible::Role role, std::function<QString()> name,
              std::function<void()> press, std::function<bool()> pressable)
{
    Exposed().insert(widget, {role, std::move(name), std::move(press), std::move(pressable)});
    QObject::connect(widget, &QObject::destroyed, [widget] { Exposed().remove(widget); });
    ForgetEarlierInterface<TExposedAccessible>(widget);
}

void AnnounceTask(QLabel *title, bool laidOutAnew)
{
    if (!QAccessible::isActive())
        return;
    // A label announces a new text of its own; the same task laid out anew, whose text stays, is
    // announced here.
    if (laidOutAnew) {
        QAccessibleEvent heading(title, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&heading);
    }
    // A screen reader speaks what takes the focus, not a name that changes elsewhere: the heading
    // takes it once the level is on screen, and the next key brings it back to the letters.
    QTimer::singleShot(0, title, [title] {
        if (!QAccessible::isActive())
            return;
        QAccessibleEvent described(title, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
        QAccessibleEvent focus(title, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    });
}

void AnnouncePlacement(TBoard *board, TLetterTile *tile, int slot)
{
    if (!QAccessible::isActive())
        return;
    // Placed by key, the letter is still under the cursor, and its window now carries the focus:
    // a screen reader says where it went and what the row holds. It goes there first, so that
    // the letter's own change is not read out in between.
    if (CursorTile(board) == tile)
        AnnounceCursor(tile);
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent placed(tile, checked);
    QAccessible::updateAccessibility(&placed);
    if (TAnswerRowAccessible *row = RowOf(board))
        if (QAccessibleInterface *filled = row->child(slot)) {
            QAccessibleEvent named(filled, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&named);
        }
}

void AnnounceCursor(TLetterTile *tile)
{
    if (!tile || !QAccessible::isActive())
        return;
    // A letter in the answer row is met in its window there, which says so: the same letter in
    // the grid and in the row sound different, and the focus moves when a letter is placed.
    auto *board = qobject_cast<TBoard *>(tile->parent());
    const int slot = board ? board->Game().Answer.indexOf(tile->Tag) : -1;
    TAnswerRowAccessible *row = slot >= 0 ? RowOf(board) : nullptr;
    if (QAccessibleInterface *window = row ? row->child(slot) : nullptr) {
        QAccessibleEvent focus(window, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
        return;
    }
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

QString TileDescription(const TLetterTile &tile)
{
    const QString colour = ColourWord(tile.Color());
    const auto *board = qobject_cast<const TBoard *>(tile.parent());
    if (!board)
        return colour;
    const int slot = board->Game().Answer.indexOf(tile.Tag);
    if (slot < 0)
        return colour;
    return colour + QStringLiteral(", ") + SlotWords(slot, int(board->Game().Answer.size())) +
           QStringLiteral(". ") + RowWords(*board);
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
