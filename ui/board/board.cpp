// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board.h"

#include "boardpainter.h"
#include "chars.h"
#include "feedbackinput.h"
#include "graphicscolor.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include <optional>

// Every event of the program passes the board first. It is the program's one filter on the
// application: while a feedback is up the pupil's input to the main window is dropped or held
// wherever in it it is bound (a key for the window, a press for a label); otherwise a drag whose release goes to another
// widget, or to none, must still end, and a press anywhere in the window hides the keyboard's
// cursor before a tile or a label takes it. Everything else goes on after a test of a flag or
// two.
class TBoard::TProgramWatch : public QObject
{
public:
    explicit TProgramWatch(TBoard *board) : Board(board) { qApp->installEventFilter(this); }
    ~TProgramWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (Board->Held)
            return Board->Held->Take(watched, event);
        Board->SeenInProgram(watched, event);
        return false;
    }

private:
    TBoard *Board;
};

TBoard::TBoard(QWidget *parent)
    : QWidget(parent), GameState(this), TileFonts(font()),
      Watch(std::make_unique<TProgramWatch>(this))
{
    // Keys would reach the window anyway; taking the focus tells assistive technology so. The
    // cursor's keys come to keyPressEvent; commands are the window's actions.
    setFocusPolicy(Qt::StrongFocus);
}

// The watch goes first: the children go next, and their destruction is no event to watch.
TBoard::~TBoard()
{
    for (const auto *tiles : {&LeftTiles, &LeavingTiles})
        for (const QPointer<TLetterTile> &tile : *tiles)
            delete tile.data();
}

void TBoard::SetFeedbackUp(bool up)
{
    if (!up)
        Held.reset();
    else if (!Held)
        Held = std::make_unique<TFeedbackInput>(window());
}

TBoardGeometry TBoard::Geometry() const
{
    return TBoardGeometry(LogicalSize().width(), CharCount(GameState.CurrentWord()),
                          GameState.GridsCount, GameState.GridColsNum);
}

TLetterTile *TBoard::TileAt(int cell) const
{
    const TLetter *letter = GameState.CellLetter(cell);
    return letter ? letter->Image : nullptr;
}

QPoint TBoard::HomeOf(const TLetterTile *tile) const
{
    const TCoords cell = NumToCoords(tile->Tag);
    return Geometry().HomePos(cell.r, cell.c, tile->BoardSize());
}

void TBoard::paintEvent(QPaintEvent *)
{
    // Before the first level there is no word, and so no answer row, to paint.
    const bool answerRow = GameState.CurrentTask() != nullptr;
    TBoardPainter(this, Zoom()).PaintBoard(Geometry(), answerRow, KeyCursor);
}

void TBoard::LayOutTiles()
{
    const TBoardGeometry g = Geometry();
    for (int cell = 0; cell < TaskGridCells; ++cell) {
        TLetterTile *tile = TileAt(cell);
        if (!tile)
            continue;
        // A tile under drag goes home too: let go outside a free slot, it goes back there.
        const int slot = GameState.Answer.indexOf(cell);
        tile->MoveOnBoard(slot >= 0 ? g.SnapPos(slot, tile->BoardSize().width()) : HomeOf(tile));
    }
}

// ---- Tiles -------------------------------------------------------------------------------

void TBoard::SetColourMarks(bool shown)
{
    if (shown == ColourMarksShown)
        return;
    ColourMarksShown = shown;
    for (TLetterTile *tile : findChildren<TLetterTile *>(Qt::FindDirectChildrenOnly))
        tile->ShowMark(shown);
    update();
}

TLetterTile *TBoard::CreateTile(int r, int c, const TLetter &letter)
{
    auto *tile = new TLetterTile(letter.Letter, ToQColor(letter.Color), TileFonts, Zoom(), this);
    tile->Tag = r * TaskGridWidth + c;
    tile->ShowMark(ColourMarksShown);
    tile->MoveOnBoard(Geometry().HomePos(r, c, tile->BoardSize()));
    // Tiles stack in the order they are made, above the laid-out pictures and labels.
    if (TilesUnder)
        tile->stackUnder(TilesUnder);
    connect(tile, &TLetterTile::MouseDown, this, &TBoard::Image1MouseDown);
    connect(tile, &TLetterTile::MouseMove, this, &TBoard::Image1MouseMove);
    connect(tile, &TLetterTile::MouseUp, this, &TBoard::Image1MouseUp);
    connect(tile, &TLetterTile::Activated, this, &TBoard::PlaceByKey);
    tile->show();
    return tile;
}

void TBoard::FreeTile(TLetterTile *tile)
{
    // The tile that completed the answer is freed from inside its own release handler: it
    // leaves the board at once and is deleted once that handler has returned.
    tile->disconnect(this);
    tile->hide();
    tile->setParent(nullptr);
    // A screen reader whose focus was on a letter of the level that is gone compares the next
    // letter it is told of with that one: a letter already deleted shares no window and no grid
    // with it, and Orca 48 said «Тимпаро» and «Буквы Список с 18 элементами» again at every
    // level. So the tiles of the level before stay, off the board, until the next level is laid
    // out.
    LeavingTiles.append(tile);
}

void TBoard::RepaintNow()
{
    // The level's last step: the cursor starts on its top-left cell, and the level is on screen
    // before it is told.
    CursorToNewLevel();
    for (const QPointer<TLetterTile> &tile : std::as_const(LeftTiles))
        if (tile)
            tile->deleteLater();
    LeftTiles = std::exchange(LeavingTiles, {});
    PaintNow();
    emit LevelLaidOut();
}

void TBoard::PaintNow()
{
    // Painted before returning, in one pass: the update request that making, moving and freeing
    // tiles has already queued is answered now, so they are not painted a second time when the
    // event loop comes to it.
    update();
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}

// ---- Drag and drop -----------------------------------------------------------------------

void TBoard::Image1MouseDown(TLetterTile *Sender, Qt::MouseButton, Qt::KeyboardModifiers, int X,
                             int Y)
{
    // A placed letter stays placed until the level is built anew. One drag at a time, and it
    // keeps its way home: a second button on the dragged tile goes on with the same drag, and a
    // press on another tile meanwhile (a second finger) is ignored.
    if (GameState.AnswerHas(Sender->Tag) || GameState.MPressed() || UnderModalWindow())
        return;
    GameState.Drag = {Sender->Tag, X, Y};
}

void TBoard::Image1MouseMove(TLetterTile *Sender, Qt::KeyboardModifiers, int X, int Y)
{
    if (Sender != DraggedTile())
        return;
    const TGame::TDrag &drag = GameState.Drag;
    Sender->MoveOnBoard(Sender->BoardPos() + QPoint(X - drag.MPX, Y - drag.MPY));
}

void TBoard::Image1MouseUp(TLetterTile *Sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    if (Sender != DraggedTile())
        return;
    GameState.Drag = TGame::TDrag();

    const int slot = Geometry().GetLetterInAnswer(Sender->BoardRect()).Num;
    if (!GameState.MayPlace(Sender->Tag, slot)) {
        Sender->MoveOnBoard(HomeOf(Sender));
        return;
    }
    DropIntoSlot(Sender, slot);
}

void TBoard::PlaceByKey(TLetterTile *tile)
{
    // A tile of a level that is gone, a feedback on screen, a modal window up, or a letter that
    // the mouse holds.
    if (!tile || tile->parent() != this || !MayAct() || UnderModalWindow())
        return;
    EndLostDrag();
    if (GameState.MPressed())
        return;
    const int slot = GameState.FreeSlotFor(tile->Tag);
    if (slot >= 0)
        DropIntoSlot(tile, slot);
}

void TBoard::DropIntoSlot(TLetterTile *tile, int slot)
{
    tile->MoveOnBoard(Geometry().SnapPos(slot, tile->BoardSize().width()));
    GameState.Place(tile->Tag, slot);
    emit LetterPlaced(tile, slot);
    if (!GameState.RowFull())
        return;
    // The pupil's input waits from now on; the tile is drawn in its slot, and the row is judged
    // from the event loop once this drop has returned, so that nothing the judging brings (the
    // feedback, the next level, which frees this tile) runs inside the drop's handler.
    SetFeedbackUp(true);
    PaintNow();
    QMetaObject::invokeMethod(this, &TBoard::JudgeRow, Qt::QueuedConnection);
}

void TBoard::JudgeRow()
{
    GameState.ApplyResult();
    // A row built anew meanwhile brings no feedback: the input that waited goes on.
    if (!GameState.FeedbackPending())
        SetFeedbackUp(false);
}

bool TBoard::UnderModalWindow()
{
    // Qt keeps a blocked window's presses from its letters, but not a double click that waited
    // out a feedback and is handed on while the exit question is up: a letter taken then would
    // be dropped, and its row judged, under the question.
    return QApplication::activeModalWidget() != nullptr;
}

void TBoard::EndLostDrag()
{
    if (GameState.MPressed() && QGuiApplication::mouseButtons() == Qt::NoButton)
        CancelDrag();
}

void TBoard::CancelDrag()
{
    if (TLetterTile *tile = DraggedTile())
        tile->MoveOnBoard(HomeOf(tile));
    GameState.Drag = TGame::TDrag();
}

void TBoard::hideEvent(QHideEvent *event)
{
    CancelDrag();
    QWidget::hideEvent(event);
}

void TBoard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        CancelDrag();
    QWidget::changeEvent(event);
}

bool TBoard::event(QEvent *event)
{
    // A modal window (the exit question, the about window, a message) takes the pointer.
    if (event->type() == QEvent::WindowBlocked)
        CancelDrag();
    return QWidget::event(event);
}

void TBoard::KeepCursorOver(const QWidget *control)
{
    CursorKeepers.append(control);
}

bool TBoard::KeepsCursor(QPoint pos) const
{
    for (const QPointer<const QWidget> &control : CursorKeepers)
        if (control && control->isVisible() && control->geometry().contains(pos))
            return true;
    return false;
}

void TBoard::SeenInProgram(QObject *watched, QEvent *event)
{
    if (DragCannotGoOn(watched, event))
        CancelDrag();
    if (watched == windowHandle()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TabletPress: {
            const auto *pointer = static_cast<const QPointerEvent *>(event);
            const QList<QEventPoint> &points = pointer->points();
            if (points.isEmpty() || !KeepsCursor(points.first().position().toPoint()))
                ShowCursor(false);
            break;
        }
        default:
            break;
        }
    }
}

bool TBoard::DragCannotGoOn(const QObject *receiver, const QEvent *event) const
{
    const TLetterTile *tile = DraggedTile();
    const QEvent::Type type = event->type();
    if (!tile)
        return false;
    // The window is no longer on the screen, whatever took it away (another desktop, a window
    // manager that unmaps it): the pointer cannot reach its letters.
    if (type == QEvent::Expose && receiver == windowHandle())
        return !windowHandle()->isExposed();
    // Keys while no button is down: the release went where the window never saw it.
    if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride)
        return (receiver == this || receiver == windowHandle()) &&
               QGuiApplication::mouseButtons() == Qt::NoButton;
    // The system took the finger's touch back (a gesture of its own, a notification, a palm):
    // no release will come for it.
    if (type == QEvent::TouchCancel)
        return receiver == windowHandle();
    if (type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonPress)
        return false;
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    if (type == QEvent::MouseButtonRelease)
        // The last button came up for another widget (one that took the pointer).
        return receiver != tile && receiver->isWidgetType() && mouse->buttons() == Qt::NoButton;
    // A first button goes down again: the one that started the drag came up elsewhere.
    return receiver == windowHandle() && mouse->buttons() == mouse->button();
}

// ---- Keys and the cursor -----------------------------------------------------------------

void TBoard::keyPressEvent(QKeyEvent *event)
{
    // Keys held with Ctrl, Alt or the system key are the desktop's.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return QWidget::keyPressEvent(event);
    std::optional<TCursor::TMove> move;
    std::optional<bool> toTaskLetter; // Tab forward, Shift+Tab back
    switch (event->key()) {
    case Qt::Key_Left:
        move = TCursor::TMove::Left;
        break;
    case Qt::Key_Right:
        move = TCursor::TMove::Right;
        break;
    case Qt::Key_Up:
        move = TCursor::TMove::Up;
        break;
    case Qt::Key_Down:
        move = TCursor::TMove::Down;
        break;
    case Qt::Key_Tab:
        toTaskLetter = true;
        break;
    case Qt::Key_Backtab:
        toTaskLetter = false;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    // While a feedback is up no key comes here (TFeedbackInput).
    if (!GameState.CurrentTask())
        return;
    EndLostDrag();
    // The first key only shows the cursor where it stands: no letter moves before the pupil has
    // seen which one is framed.
    if (!KeyCursor.Shown())
        ShowCursor(true);
    else if (move)
        MoveCursor(*move);
    else if (toTaskLetter)
        CursorToTaskLetter(*toTaskLetter);
    else
        PlaceByKey(TileUnderCursor());
}

bool TBoard::focusNextPrevChild(bool)
{
    // Tab goes through the task's letters, not the window's controls.
    return false;
}

void TBoard::ShowCursor(bool shown)
{
    if (shown == KeyCursor.Shown())
        return;
    shown ? KeyCursor.Show() : KeyCursor.Hide();
    UpdateCursorCell();
    if (shown)
        emit CursorCameTo(TileUnderCursor());
    else
        emit CursorHidden();
}

void TBoard::MoveCursor(TCursor::TMove move)
{
    UpdateCursorCell();
    if (!KeyCursor.Move(move))
        return emit EdgeMet();
    UpdateCursorCell();
    emit CursorCameTo(TileUnderCursor());
}

void TBoard::CursorToTaskLetter(bool forward)
{
    const int cell = GameState.NextTaskLetter(KeyCursor.Cell(), forward);
    if (cell < 0)
        return;
    UpdateCursorCell();
    KeyCursor.MoveTo(cell);
    UpdateCursorCell();
    emit CursorCameTo(TileUnderCursor());
}

void TBoard::CursorToNewLevel()
{
    UpdateCursorCell();
    KeyCursor.NewLevel();
    UpdateCursorCell();
}

void TBoard::UpdateCursorCell()
{
    if (!GameState.CurrentTask())
        return;
    const TCoords cell = NumToCoords(KeyCursor.Cell());
    // The cell is in board pixels; the window repaints its own, a pixel more for the rounding.
    update(Zoom().ToWindow(Geometry().CellRect(cell.r, cell.c)).adjusted(-1, -1, 1, 1));
}
