// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMain.h"

#include "boardaccessibility.h"
#include "boardpainter.h"
#include "chars.h"
#include "exitquestion.h"
#include "feedbackinput.h"
#include "graphicscolor.h"
#include "keyboardplay.h"
#include "lettertile.h"
#include "picturebox.h"
#include "random.h"
#include "spokentask.h"
#include "titlereader.h"
#include "ui_uMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {
// Sees events on their way to any receiver, and lets every one through.
class TEventWatch : public QObject
{
public:
    explicit TEventWatch(std::function<void(QObject *, QEvent *)> see) : See(std::move(see)) {}

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        See(receiver, event);
        return false;
    }

private:
    std::function<void(QObject *, QEvent *)> See;
};
} // namespace

TForm1::TForm1(QWidget *parent, std::chrono::milliseconds feedbackDuration)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), GameState(this), TileFonts(font()),
      FeedbackTime(feedbackDuration)
{
    ui->setupUi(this);
    setupWindow();
    setupFonts();
    setupStatusBar();
    setupControls();
    // A drag whose release goes elsewhere must still end: every event of the program passes
    // this watch first (a test of one flag while no tile is dragged).
    EventWatch = std::make_unique<TEventWatch>([this](QObject *receiver, QEvent *event) {
        if (DragCannotGoOn(receiver, event))
            CancelDrag();
    });
    qApp->installEventFilter(EventWatch.get());
    setupKeyboard();
    setupAccessibility();
}

TForm1::~TForm1() = default;

void TForm1::setupWindow()
{
    // The board's numbers are pixels of a 999 x 742 client area placed where it was laid out.
    move(216, 71);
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
    // Keys would reach the window anyway; taking the focus tells assistive technology so.
    setFocusPolicy(Qt::StrongFocus);
    Keyboard = new TKeyboardPlay(this);
    connect(Keyboard, &TKeyboardPlay::DropRequested, this, &TForm1::DropIntoSlot);
    connect(Keyboard, &TKeyboardPlay::AboutRequested, this, &TForm1::Label2Click);
    connect(Keyboard, &TKeyboardPlay::CursorMoved, this, &BoardAccessibility::AnnounceCursor);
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
    return GameState.MPressed ? Dragged.data() : nullptr;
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
    // The board is drawn in whole logical pixels, with filled rectangles rather than stroked
    // lines: every pixel stands where the board's numbers put it at any pixel ratio, and no
    // stroker runs at every paint.
    TBoardPainter painter(this, Zoom());
    const TBoardGeometry g = Geometry();

    // A frame from corner (x1, y1) to (x2, y2), white inside, its 3-pixel black edge centred on
    // the corners' lines.
    auto Frame = [&](int x1, int y1, int x2, int y2) {
        const QRect r = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
        painter.fillRect(r, Qt::white);
        painter.fillRect(r.left() - 1, r.top() - 1, r.width() + 2, 3, Qt::black);
        painter.fillRect(r.left() - 1, r.bottom() - 1, r.width() + 2, 3, Qt::black);
        painter.fillRect(r.left() - 1, r.top() - 1, 3, r.height() + 2, Qt::black);
        painter.fillRect(r.right() - 1, r.top() - 1, 3, r.height() + 2, Qt::black);
    };
    // A one-pixel line from (x1, y1) to (x2, y2), both ends included; vertical or horizontal.
    auto Line = [&](int x1, int y1, int x2, int y2) {
        painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized(), Qt::black);
    };

    auto DrawLetterWindows = [&] {
        const int x = g.FieldX(), w = g.FieldWidth();
        Frame(x, GamePanelDY, x + w, GamePanelDY + WordHeight);
        for (int k = 1; k < w / WordHeight; ++k)
            Line(g.CellX(k), GamePanelDY, g.CellX(k), GamePanelDY + WordHeight);
    };

    auto DrawGrid = [&](int gx) {
        const int gridWidth = g.GridWidth();
        Frame(gx, GridsDY, gx + gridWidth, GridsDY + GridHeight);
        for (int c = 0; c < GameState.GridColsNum; ++c) {
            const int x = gx + c * g.CellWidth();
            Line(x, GridsDY, x, GridsDY + GridHeight);
        }
        for (int r = 0; r < GridRowsNum; ++r) {
            const int y = GridsDY + CellHeight * r;
            Line(gx, y, gx + gridWidth, y);
        }
    };

    // Before the first level there is no word, and so no answer row, to paint.
    if (GameState.CurrentTask())
        DrawLetterWindows();
    for (int GridNum = 1; GridNum <= GameState.GridsCount; ++GridNum)
        DrawGrid(g.GridLeft(GridNum));
    Keyboard->Paint(painter, g);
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
        tile->SetZoom(Zoom());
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
            tile->move(g.SnapPos(i, tile->width()));
    }
    for (int r = 0; r < TaskGridHeight; ++r)
        for (int c = 0; c < TaskGridWidth; ++c) {
            TLetterTile *tile = task->Letters[r][c].Image;
            if (!tile || GameState.AnswerHas(tile->Tag))
                continue;
            const QPoint home = g.HomePos(r, c, tile->size());
            tile->move(home);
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
    return QWidget::event(event);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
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

void TForm1::closeEvent(QCloseEvent *event)
{
    // The question takes the pointer: the letter in the pupil's hand goes home first.
    CancelDrag();
    bool CanClose = true;
    FormCloseQuery(CanClose);
    if (CanClose)
        event->accept();
    else
        event->ignore();
}

void TForm1::FormCloseQuery(bool &CanClose)
{
    TExitQuestion question(this);
    CanClose = question.Ask() == TExitQuestion::TAnswer::Yes;
}

// ---- Tiles -------------------------------------------------------------------------------

TLetterTile *TForm1::CreateTile(int r, int c, const TLetter &letter)
{
    auto *tile = new TLetterTile(letter.Letter, ToQColor(letter.Color), TileFonts, this);
    tile->Tag = r * TaskGridWidth + c;
    tile->SetZoom(Zoom());
    tile->move(Geometry().HomePos(r, c, tile->size()));
    // Tiles stack in the order they are made, above the laid-out pictures and labels.
    tile->stackUnder(ui->StatusBar1);
    connect(tile, &TLetterTile::MouseDown, this, &TForm1::Image1MouseDown);
    connect(tile, &TLetterTile::MouseMove, this, &TForm1::Image1MouseMove);
    connect(tile, &TLetterTile::MouseUp, this, &TForm1::Image1MouseUp);
    connect(tile, &TLetterTile::Activated, Keyboard, &TKeyboardPlay::Place);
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
    Keyboard->NewLevel();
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
    if (Geometry().GetLetterInAnswer(Sender->geometry()).Num >= 0)
        return;
    // One drag at a time, and it keeps its way home: a second button on the dragged tile goes
    // on with the same drag, and a press on another tile meanwhile (a second finger) is
    // ignored.
    if (GameState.MPressed)
        return;
    GameState.ImgOldX = Sender->x();
    GameState.ImgOldY = Sender->y();
    GameState.MPX = X;
    GameState.MPY = Y;
    GameState.MPressed = true;
    Dragged = Sender;
}

void TForm1::Image1MouseMove(TLetterTile *Sender, Qt::KeyboardModifiers, int X, int Y)
{
    if (!GameState.MPressed || Sender != Dragged)
        return;
    Sender->move(Sender->x() + X - GameState.MPX, Sender->y() + Y - GameState.MPY);
}

void TForm1::Image1MouseUp(TLetterTile *Sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    if (!GameState.MPressed || Sender != Dragged)
        return;
    GameState.MPressed = false;
    Dragged = nullptr;

    const TBoardGeometry g = Geometry();
    const int slot = g.GetLetterInAnswer(Sender->geometry()).Num;
    if (slot < 0 || GameState.Answer[slot] != -1) {
        Sender->move(GameState.ImgOldX, GameState.ImgOldY);
        return;
    }
    DropIntoSlot(Sender, slot);
}

void TForm1::DropIntoSlot(TLetterTile *tile, int slot)
{
    tile->move(Geometry().SnapPos(slot, tile->width()));
    GameState.Answer[slot] = tile->Tag;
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
        tile->move(GameState.ImgOldX, GameState.ImgOldY);
    GameState.MPressed = false;
    Dragged = nullptr;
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
