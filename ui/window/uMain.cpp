// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMain.h"

#include "boardaccessibility.h"
#include "boardpainter.h"
#include "chars.h"
#include "exitquestion.h"
#include "feedbackinput.h"
#include "graphicscolor.h"
#include "lettertile.h"
#include "phrases.h"
#include "picturebox.h"
#include "random.h"
#include "titlereader.h"
#include "ui_uMain.h"
#include "zoomrules.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <optional>

TForm1::TForm1(QWidget *parent, std::chrono::milliseconds feedbackDuration)
    : TBoard(parent), ui(std::make_unique<Ui::TForm1>()), GameState(this), TileFonts(font()),
      FeedbackTime(feedbackDuration)
{
    ui->setupUi(this);
    setupWindow();
    setupFonts();
    setupStatusBar();
    setupControls();
    // Every event of the program passes the window first, and goes on (a test of a flag or two
    // while no tile is dragged): a drag whose release goes elsewhere must still end, and a press
    // anywhere in the window hides the keyboard's cursor before a tile or a label takes it.
    qApp->installEventFilter(this);
    setupKeyboard();
    setupAccessibility();
}

TForm1::~TForm1()
{
    // The children go next, and their destruction is no event to watch.
    qApp->removeEventFilter(this);
}

void TForm1::setupWindow()
{
    // The board's numbers are pixels of a 999 x 742 client area placed where it was laid out.
    move(TZoomRules::LaidOutPlace);
}

void TForm1::setupFonts()
{
    // Designer keeps fonts in points; these texts are sized in pixels like the board.
    QFont title = font();
    title.setPixelSize(50);
    ui->Label1->setFont(title);

    QFont question = font();
    question.setPixelSize(25);
    question.setBold(true);
    ui->Label2->setFont(question);

    QFont message = ui->Memo1->font();
    message.setFamilies({QStringLiteral("Segoe UI"), font().family()});
    message.setPixelSize(58);
    message.setBold(true);
    ui->Memo1->setFont(message);
    QPalette memo = ui->Memo1->palette();
    memo.setColor(QPalette::Base, palette().color(QPalette::Window));
    memo.setColor(QPalette::Text, Qt::black);
    ui->Memo1->setPalette(memo);
}

void TForm1::setupStatusBar()
{
    ui->StatusBar1->addWidget(ui->StatusPanel0);
    ui->StatusBar1->addWidget(ui->StatusPanel1);
    // The bar covers the picture box and any tile dragged down to it.
    ui->StatusBar1->setAutoFillBackground(true);
}

void TForm1::setupControls()
{
    // The laid-out image without a picture would otherwise take presses where no tile covers
    // it, and a drag of it would put a phantom letter into the answer row.
    ui->Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Sized to "?" across; the laid-out box reaches 8 pixels above the window, so the mark
    // sits at its bottom to stay whole.
    ui->Label2->resize(ui->Label2->sizeHint().width(), ui->Label2->height());
    ui->Label2->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    ui->Label2->installEventFilter(this);
    // The status bar and the message panel lie above every picture, label and tile.
    ui->StatusBar1->raise();
    ui->MessagePanel->raise();
    Layout = std::make_unique<TZoomedLayout>(this);
    KeepAnchors();
}

void TForm1::setupKeyboard()
{
    // Keys would reach the window anyway; taking the focus tells assistive technology so. The
    // cursor's keys come to keyPressEvent; commands are shortcuts of the window.
    setFocusPolicy(Qt::StrongFocus);
    auto *about = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(about, &QShortcut::activated, this, [this] {
        if (ReadyForKeys())
            Label2Click();
    });
}

void TForm1::setupAccessibility()
{
    // The names are read from the controls themselves, which outlive what is asked of them.
    BoardAccessibility::Install(this);
    // The task heading reads itself aloud, as a tap on it does, while speech is there.
    BoardAccessibility::ExposeAs(
        ui->Label1, QAccessible::Heading, [title = ui->Label1] { return title->text(); },
        [this] {
            if (ReadyForKeys())
                ReadTaskAloud();
        },
        [this] { return TitleReader && TitleReader->Available(); });
    BoardAccessibility::ExposeAs(
        ui->Label2, QAccessible::Button, [] { return QStringLiteral("О программе"); },
        [this] {
            if (ReadyForKeys())
                Label2Click();
        });
    BoardAccessibility::ExposeAs(ui->MessagePanel, QAccessible::Notification,
                                 [memo = QPointer<QPlainTextEdit>(ui->Memo1)] {
                                     return memo ? memo->toPlainText() : QString();
                                 });
}

TBoardGeometry TForm1::Geometry() const
{
    return TBoardGeometry(LogicalSize().width(), CharCount(GameState.CurrentWord()),
                          GameState.GridsCount, GameState.GridColsNum);
}

TLetterTile *TForm1::DraggedTile() const
{
    return GameState.MPressed ? TileAt(GameState.DraggedTag) : nullptr;
}

TLetterTile *TForm1::TileAt(int cell) const
{
    const TTask *task = GameState.CurrentTask();
    if (!task || cell < 0 || cell >= TaskGridCells)
        return nullptr;
    const TCoords c = NumToCoords(cell);
    return task->Letters[c.r][c.c].Image;
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Shown again after being minimised: the game goes on.
    if (!Shown)
        FormShow();
}

void TForm1::FormShow()
{
    GameState.ForgetTiles();
    GameState.AddTasks();
    GameState.StartLevel(1);
    Shown = true;
}

void TForm1::paintEvent(QPaintEvent *)
{
    // Before the first level there is no word, and so no answer row, to paint.
    TBoardPainter(this, Zoom()).PaintBoard(Geometry(), GameState.CurrentTask(), KeyCursor);
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Layout->Resized(size());
    KeepAnchors();
    FormResize();
}

void TForm1::SetZoom(qreal zoom, QSize logicalSize)
{
    if (zoom == Zoom().Value() && logicalSize == LogicalSize())
        return;
    Layout->SetZoom(TZoom(zoom), logicalSize);
    ui->Label1->adjustSize();
    for (TLetterTile *tile : findChildren<TLetterTile *>(Qt::FindDirectChildrenOnly))
        tile->FollowZoom();
    KeepAnchors();
    FormResize();
    update();
}

void TForm1::KeepAnchors()
{
    // "?" keeps its 5 pixels from the right edge; the status bar stays docked at the bottom.
    const QSize size = LogicalSize();
    QRect mark = Layout->LaidOut(ui->Label2);
    mark.moveLeft(size.width() - 5 - mark.width());
    Layout->Place(ui->Label2, mark);
    const int barHeight = Layout->LaidOut(ui->StatusBar1).height();
    Layout->Place(ui->StatusBar1, QRect(0, size.height() - barHeight, size.width(), barHeight));
}

void TForm1::FormResize()
{
    const TTask *task = GameState.CurrentTask();
    if (!Shown || !task)
        return;
    const TBoardGeometry g = Geometry();
    for (int i = 0; i < GameState.Answer.size(); ++i) {
        if (GameState.Answer[i] == -1)
            continue;
        const TCoords cell = NumToCoords(GameState.Answer[i]);
        if (TLetterTile *tile = task->Letters[cell.r][cell.c].Image)
            tile->MoveOnBoard(g.SnapPos(i, tile->BoardSize().width()));
    }
    for (int r = 0; r < TaskGridHeight; ++r)
        for (int c = 0; c < TaskGridWidth; ++c) {
            TLetterTile *tile = task->Letters[r][c].Image;
            if (!tile || GameState.AnswerHas(tile->Tag))
                continue;
            const QPoint home = g.HomePos(r, c, tile->BoardSize());
            tile->MoveOnBoard(home);
            // A tile under drag is sent home too; if it is let go outside a free slot, it goes
            // back to its new home, not to where its cell was before the resize.
            if (tile == DraggedTile()) {
                GameState.ImgOldX = home.x();
                GameState.ImgOldY = home.y();
            }
        }
}

void TForm1::hideEvent(QHideEvent *event)
{
    CancelDrag();
    QWidget::hideEvent(event);
}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        CancelDrag();
    QWidget::changeEvent(event);
}

bool TForm1::event(QEvent *event)
{
    // A modal window (the exit question, the about window, a message) takes the pointer.
    if (event->type() == QEvent::WindowBlocked)
        CancelDrag();
    // Asked once the event loop is back from closing the modal window, not from inside it, and
    // only if the desktop has not sent the request again meanwhile.
    if (event->type() == QEvent::WindowUnblocked && CloseWaits)
        QTimer::singleShot(0, this, [this] {
            if (CloseWaits)
                close();
        });
    return QWidget::event(event);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (DragCannotGoOn(watched, event))
        CancelDrag();
    if (watched == windowHandle()) {
        switch (event->type()) {
        case QEvent::Close:
            // The desktop holds its requests back while a modal window is up, but one handed to
            // the window directly (a request that waited for a feedback) gets through, and Qt
            // takes a request that comes while the question is being asked as leave to close.
            if (QApplication::activeModalWidget()) {
                CloseRequestedWhileBlocked();
                event->ignore();
                return true;
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            ShowCursor(false);
            break;
        default:
            break;
        }
        return false;
    }
    if (watched == ui->Label2 && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton &&
            ui->Label2->rect().contains(mouse->position().toPoint()))
            Label2Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::Label2Click()
{
    if (AboutForm)
        AboutForm->exec();
}

void TForm1::SetSpeaker(TSpeaker *speaker)
{
    TitleReader = new TTitleReader(ui->Label1, speaker);
    connect(TitleReader, &TTitleReader::Tapped, this, &TForm1::ReadTaskAloud);
}

void TForm1::ReadTaskAloud()
{
    const TTask *task = GameState.CurrentTask();
    if (TitleReader && task)
        TitleReader->Read(SpokenTask(GameState.LevelNum, task->Color.ColorName));
}

// ---- Keys --------------------------------------------------------------------------------

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // Keys held with Ctrl, Alt or the system key are the desktop's.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return QWidget::keyPressEvent(event);
    std::optional<TCursor::TMove> move;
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
        move = TCursor::TMove::Next;
        break;
    case Qt::Key_Backtab:
        move = TCursor::TMove::Previous;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    if (!ReadyForKeys() || !GameState.CurrentTask())
        return;
    // The first key only shows the cursor where it stands: no letter moves before the pupil has
    // seen which one is framed.
    if (!KeyCursor.Shown())
        ShowCursor(true);
    else if (move)
        MoveCursor(*move);
    else
        PlaceByKey(TileUnderCursor());
}

bool TForm1::focusNextPrevChild(bool)
{
    // Tab walks the grid's cells, not the window's controls.
    return false;
}

void TForm1::ShowCursor(bool shown)
{
    if (shown == KeyCursor.Shown())
        return;
    shown ? KeyCursor.Show() : KeyCursor.Hide();
    UpdateCursorCell();
    if (shown)
        BoardAccessibility::AnnounceCursor(TileUnderCursor());
    else
        BoardAccessibility::AnnounceCursorHidden(this);
}

void TForm1::MoveCursor(TCursor::TMove move)
{
    UpdateCursorCell();
    if (!KeyCursor.Move(move))
        return;
    UpdateCursorCell();
    BoardAccessibility::AnnounceCursor(TileUnderCursor());
}

void TForm1::UpdateCursorCell()
{
    if (!GameState.CurrentTask())
        return;
    const TCoords cell = NumToCoords(KeyCursor.Cell());
    // The cell is in board pixels; the window repaints its own, a pixel more for the rounding.
    update(Zoom().ToWindow(Geometry().CellRect(cell.r, cell.c)).adjusted(-1, -1, 1, 1));
}

void TForm1::PlaceByKey(TLetterTile *tile)
{
    // A tile of a level that is gone, a feedback on screen, or a letter that the mouse holds.
    if (!tile || tile->parent() != this || !ReadyForKeys() || GameState.MPressed)
        return;
    const int slot = GameState.FreeSlotFor(tile->Tag);
    if (slot >= 0)
        DropIntoSlot(tile, slot);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // The question takes the pointer: the letter in the pupil's hand goes home first.
    CancelDrag();
    // Whichever way it came, the waiting request is the one asked now.
    CloseWaits = false;
    bool CanClose = true;
    FormCloseQuery(CanClose);
    if (CanClose)
        event->accept();
    else
        event->ignore();
}

void TForm1::CloseRequestedWhileBlocked()
{
    if (!qobject_cast<TExitQuestion *>(QApplication::activeModalWidget()))
        CloseWaits = true;
}

void TForm1::FormCloseQuery(bool &CanClose)
{
    TExitQuestion question(this);
    CanClose = question.Ask() == TExitQuestion::TAnswer::Yes;
}

// ---- Tiles -------------------------------------------------------------------------------

TLetterTile *TForm1::CreateTile(int r, int c, const TLetter &letter)
{
    auto *tile = new TLetterTile(letter.Letter, ToQColor(letter.Color), TileFonts, Zoom(), this);
    tile->Tag = r * TaskGridWidth + c;
    tile->MoveOnBoard(Geometry().HomePos(r, c, tile->BoardSize()));
    // Tiles stack in the order they are made, above the laid-out pictures and labels.
    tile->stackUnder(ui->StatusBar1);
    connect(tile, &TLetterTile::MouseDown, this, &TForm1::Image1MouseDown);
    connect(tile, &TLetterTile::MouseMove, this, &TForm1::Image1MouseMove);
    connect(tile, &TLetterTile::MouseUp, this, &TForm1::Image1MouseUp);
    connect(tile, &TLetterTile::Activated, this, &TForm1::PlaceByKey);
    tile->show();
    return tile;
}

void TForm1::FreeTile(TLetterTile *tile)
{
    // The tile that completed the answer is freed from inside its own release handler: it
    // leaves the board at once and is deleted once that handler has returned.
    tile->disconnect(this);
    tile->hide();
    tile->setParent(nullptr);
    tile->deleteLater();
}

void TForm1::SetTitle(const QString &text)
{
    // A new title is a new level, or the same one laid out anew.
    BoardAccessibility::AnnounceTask(ui->Label1, text);
    UpdateCursorCell();
    KeyCursor.NewLevel();
    UpdateCursorCell();
    ui->Label1->setText(text);
    ui->Label1->adjustSize();
}

void TForm1::SetStatusText(const QString &text)
{
    ui->StatusPanel0->setText(text);
}

void TForm1::RepaintNow()
{
    // Painted before returning, in one pass: the update request that making and freeing tiles
    // has already queued is answered now, so the new tiles are not painted a second time when
    // the event loop comes to it.
    update();
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}

// ---- Drag and drop ---------------------------------------------------------------------

void TForm1::Image1MouseDown(TLetterTile *Sender, Qt::MouseButton, Qt::KeyboardModifiers, int X,
                             int Y)
{
    // A placed letter stays placed until the level is built anew.
    if (Geometry().GetLetterInAnswer(Sender->BoardRect()).Num >= 0)
        return;
    // One drag at a time, and it keeps its way home: a second button on the dragged tile goes
    // on with the same drag, and a press on another tile meanwhile (a second finger) is
    // ignored.
    if (GameState.MPressed)
        return;
    GameState.ImgOldX = Sender->BoardPos().x();
    GameState.ImgOldY = Sender->BoardPos().y();
    GameState.MPX = X;
    GameState.MPY = Y;
    GameState.MPressed = true;
    GameState.DraggedTag = Sender->Tag;
}

void TForm1::Image1MouseMove(TLetterTile *Sender, Qt::KeyboardModifiers, int X, int Y)
{
    if (Sender != DraggedTile())
        return;
    Sender->MoveOnBoard(Sender->BoardPos() + QPoint(X - GameState.MPX, Y - GameState.MPY));
}

void TForm1::Image1MouseUp(TLetterTile *Sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    if (Sender != DraggedTile())
        return;
    GameState.MPressed = false;
    GameState.DraggedTag = -1;

    const int slot = Geometry().GetLetterInAnswer(Sender->BoardRect()).Num;
    if (!GameState.MayPlace(Sender->Tag, slot)) {
        Sender->MoveOnBoard(QPoint(GameState.ImgOldX, GameState.ImgOldY));
        return;
    }
    DropIntoSlot(Sender, slot);
}

void TForm1::DropIntoSlot(TLetterTile *tile, int slot)
{
    tile->MoveOnBoard(Geometry().SnapPos(slot, tile->BoardSize().width()));
    GameState.Place(tile->Tag, slot);
    BoardAccessibility::AnnouncePlacement(this, tile, slot);
    // Drawn in its slot before the row is judged. Input stays queued for after the judging.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // May free this tile: nothing touches it afterwards.
    GameState.ApplyResult();
}

bool TForm1::ReadyForKeys()
{
    if (FeedbackShown)
        return false;
    if (GameState.MPressed && QGuiApplication::mouseButtons() == Qt::NoButton)
        CancelDrag();
    return true;
}

void TForm1::CancelDrag()
{
    if (TLetterTile *tile = DraggedTile())
        tile->MoveOnBoard(QPoint(GameState.ImgOldX, GameState.ImgOldY));
    GameState.MPressed = false;
    GameState.DraggedTag = -1;
}

bool TForm1::DragCannotGoOn(const QObject *receiver, const QEvent *event) const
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
    if (type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonPress)
        return false;
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    if (type == QEvent::MouseButtonRelease)
        // The last button came up for another widget (one that took the pointer).
        return receiver != tile && receiver->isWidgetType() && mouse->buttons() == Qt::NoButton;
    // A first button goes down again: the one that started the drag came up elsewhere.
    return receiver == windowHandle() && mouse->buttons() == mouse->button();
}

// ---- Feedback ----------------------------------------------------------------------------

void TForm1::ShowYes(const QString &Message)
{
    ShowFeedback(Message.isEmpty() ? RandomEntry(HappyPhrases) : Message, clGreen, ui->HappyImage);
}

void TForm1::ShowNo(const QString &Message)
{
    ShowFeedback(Message.isEmpty() ? RandomEntry(SadPhrases) : Message, clRed, ui->SadImage);
}

void TForm1::ShowFeedback(const QString &text, TGraphicsColor color, TPictureBox *picture)
{
    ui->Memo1->setPlainText(text);
    QPalette memo = ui->Memo1->palette();
    memo.setColor(QPalette::Text, ToQColor(color));
    ui->Memo1->setPalette(memo);
    ui->MessagePanel->show();
    // Above every tile, below the status bar and the message panel.
    picture->stackUnder(ui->StatusBar1);
    picture->show();
    WaitForFeedback();
    picture->hide();
    ui->MessagePanel->hide();
    ui->Memo1->clear();
}

void TForm1::WaitForFeedback()
{
    // The game stands still, but the window goes on painting and answering the desktop, so no
    // "not responding" dialog comes up. Keys are dropped; presses and close requests wait.
    FeedbackShown = true;
    {
        TFeedbackInput input;
        QEventLoop loop;
        QTimer::singleShot(FeedbackTime, &loop, &QEventLoop::quit);
        loop.exec();
        // Whatever the platform has queued by now came while the feedback was up.
        QCoreApplication::processEvents();
    }
    FeedbackShown = false;
}

void TForm1::ShowMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, windowTitle(), text, QMessageBox::Ok, this);
    box.exec();
}
