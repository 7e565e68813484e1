// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMain.h"

#include "boardaccessibility.h"
#include "clickablelabel.h"
#include "closerequests.h"
#include "colourmark.h"
#include "feedbackpanel.h"
#include "phrases.h"
#include "picturebox.h"
#include "platform.h"
#include "random.h"
#include "titlereader.h"
#include "ui_uMain.h"
#include "wholedialogs.h"
#include "windowcommands.h"
#include "windowzoom.h"
#include "zoomrules.h"

#include <QCloseEvent>
#include <QDialog>
#include <QMessageBox>

TForm1::TForm1(QWidget *parent, std::chrono::milliseconds feedbackDuration)
    : TBoard(parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    Feedback = std::make_unique<TFeedbackPanel>(ui->MessagePanel, ui->Memo1, ui->StatusBar1,
                                                feedbackDuration);
    // The board's numbers are pixels of the laid-out client area, placed where it was laid out.
    move(TZoomRules::LaidOutPlace);
    setupFonts();
    setupStatusBar();
    setupControls();
    setupCommands();
    setupClosing();
}

TForm1::~TForm1() = default;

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
    // The status bar and the message panel lie above every picture, label and tile.
    ui->StatusBar1->raise();
    ui->MessagePanel->raise();
    StackTilesUnder(ui->StatusBar1);
    // "?" sized above: the layout takes it as it is now.
    Layout = std::make_unique<TZoomedLayout>(this, ui->Label2, ui->StatusBar1);
    Layout->Resized(size());
    // What assistive technology reads of the window: the board, its task line among the
    // controls, and "?" as the button it is. The task line is plain text until speech is there.
    BoardAccessibility::Install(this, ui->Label1, Platform::WindowTakenIn());
    ui->Label1->SetAccessibleRole(QAccessible::StaticText);
    ui->Label1->SetClickable(false);
    ui->Label2->SetAccessibleRole(QAccessible::Button, [] { return QStringLiteral("О программе"); });
}

void TForm1::setupCommands()
{
    // F1 to F11 (TWindowCommands); F11's full screen is followed by the zoom (FollowScreen).
    Commands = new TWindowCommands(this, [this] { Label2Click(); });
    // A click, a tap or a press of assistive technology on "?" or the task line, asked at the
    // gate: a press of assistive technology comes straight from the event loop, even during a
    // feedback, where a click would wait.
    connect(ui->Label2, &TClickableLabel::clicked, this, [this] {
        if (MayAct())
            Commands->About()->trigger();
    });
    connect(ui->Label1, &TClickableLabel::clicked, this, [this] {
        if (MayAct())
            ReadTaskAloud();
    });
    KeepCursorOver(ui->Label1);
}

void TForm1::setupClosing()
{
    // Every close request, the ones the desktop makes over a modal window among them, asked once.
    Closing = new TCloseRequests(this);
}

TWindowZoom &TForm1::FollowScreen()
{
    if (!ScreenZoom)
        ScreenZoom = new TWindowZoom(this);
    return *ScreenZoom;
}

void TForm1::SetAboutForm(QDialog *aboutForm)
{
    AboutForm = aboutForm;
    if (AboutForm)
        TWholeDialogs::Keep(AboutForm);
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
    Game().ForgetTiles();
    Game().AddTasks();
    Game().StartLevel(1);
    Shown = true;
}

void TForm1::paintEvent(QPaintEvent *event)
{
    TBoard::paintEvent(event);
    // The mark of the task's colour, beside its name in the title, while the marks show.
    if (const TTask *task = Game().CurrentTask(); task && ColourMarks())
        ColourMark::PaintInTitle(this, *ui->Label1, task->Color, Zoom().Value());
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Layout->Resized(size());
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
    FormResize();
    update();
}

void TForm1::FormResize()
{
    // Before the first level is built there are no tiles to place.
    if (Shown)
        LayOutTiles();
}

void TForm1::Label2Click()
{
    // Never over a feedback, however the click came: the feedback could not end before it.
    if (AboutForm && MayAct())
        Platform::OpenModal(AboutForm);
}

void TForm1::SetSpeaker(TSpeaker *speaker)
{
    TitleReader = new TTitleReader(ui->Label1, speaker);
}

void TForm1::ReadTaskAloud()
{
    const TTask *task = Game().CurrentTask();
    if (TitleReader && task)
        TitleReader->Read(SpokenTask(Game().LevelNum, task->Color.ColorName));
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // A request that reaches the window while a feedback is up, whichever way it came, waits
    // and is asked once the board is back: the question asked from inside the feedback's wait
    // would keep the feedback on screen for as long as the question stood.
    if (!MayAct()) {
        Closing->RequestedWhileBlocked();
        event->ignore();
        return;
    }
    // The question takes the pointer: the letter in the pupil's hand goes home first.
    CancelDrag();
    bool CanClose = true;
    FormCloseQuery(CanClose);
    event->setAccepted(CanClose);
}

void TForm1::FormCloseQuery(bool &CanClose)
{
    CanClose = Closing->Ask();
}

// ---- What the game shows around the board ----------------------------------------------

void TForm1::SetTitle(const QString &text)
{
    ui->Label1->setText(text);
    ui->Label1->adjustSize();
}

void TForm1::SetStatusText(const QString &text)
{
    ui->StatusPanel0->setText(text);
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
    // Keys and commands are dropped, presses and close requests wait: they were meant for the
    // board that the feedback is about to replace.
    SetFeedbackUp(true);
    // Said at once, cutting short whatever a screen reader is still saying.
    BoardAccessibility::AnnounceFeedback(this, text);
    Feedback->Show(text, color, picture, [this] {
        SetFeedbackUp(false);
        // The next board is built now, before any input that waited reaches it.
        FeedbackOver();
        Closing->AskWhatWaited();
    });
}

void TForm1::ShowMessage(const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::NoIcon, windowTitle(), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    TWholeDialogs::Keep(box);
    Platform::OpenModal(box);
}
