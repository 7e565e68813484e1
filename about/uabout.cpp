// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uabout.h"

#include "aboutlaidout.h"
#include "announcer.h"
#include "random.h"
#include "sayings.h"
#include "ui_uabout.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShowEvent>
#include <QStyle>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace {
constexpr int PagingButtonFontPixels = 25;

// One axis of an anchored control: held by its near edge, its far edge, or stretched between both.
void Follow(int &pos, int &length, int growth, bool nearAnchored, bool farAnchored)
{
    if (nearAnchored && farAnchored)
        length += growth;
    else if (farAnchored)
        pos += growth;
}
} // namespace

TAboutForm::TAboutForm(QWidget *parent, const TCredits &credits)
    : QDialog(parent), ui(std::make_unique<Ui::TAboutForm>())
{
    ui->setupUi(this);
    setupCredits(credits);
    setupLook();
    setupAnchors();
    setupConnections();
    // The client area goes to its place, whatever frame the system adds. A dialog that was never
    // placed is centred over its parent when shown; this one keeps its place.
    setGeometry(QRect(AboutLaidOut::Place, size()));
    FormCreate();
}

TAboutForm::~TAboutForm() = default;

void TAboutForm::setupCredits(const TCredits &credits)
{
    // The layout holds the words of the credit lines; the names and addresses come with the build.
    // A name that was not given leaves the credit with the project's developers as a whole, and
    // an address that was not given is not shown, so that nothing on the window leads nowhere.
    const auto nameOrTeam = [](const QString &name) {
        return name.trimmed().isEmpty() ? QStringLiteral("разработчики Тимпаро") : name;
    };
    ui->Label2->setText(ui->Label2->text() + QLatin1Char(' ') + nameOrTeam(credits.Author));
    ui->Label7->setText(ui->Label7->text() + QLatin1Char(' ') + nameOrTeam(credits.Artist));
    for (const auto &[label, address] :
         {std::pair{ui->Label3, credits.Url1}, {ui->Label6, credits.Url2}}) {
        label->setText(address);
        label->setVisible(!address.trimmed().isEmpty());
    }
}

void TAboutForm::MeasureTexts()
{
    // Measuring a text loads its face, which costs start-up more than building the whole
    // window: it is done once, before the first opening or the first zoom, whichever comes
    // first, from the texts and fonts the window was made with.
    if (TextsMeasured)
        return;
    TextsMeasured = true;
    // A label is never narrower than its text: a wider face or a longer name than the layout was
    // made with widens it from its left edge instead of cutting the text off.
    for (QLabel *label : findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        Designed.TakePlace(control);
    Designed.TakeIconSize(ui->BitBtn1);
    Designed.TakeShownFonts(this);
}

void TAboutForm::setupLook()
{
    for (QWidget *button : {ui->PrevBtn, ui->NextBtn}) {
        QFont font = button->font();
        font.setPixelSize(PagingButtonFontPixels);
        button->setFont(font);
    }

    // The system's colours, taken when the window is made: links in the highlight colour, the
    // sayings on the colour of a button face.
    for (QLabel *link : {ui->Label3, ui->Label6}) {
        QPalette palette = link->palette();
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Highlight));
        link->setPalette(palette);
    }
    QPalette palette = ui->Memo1->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    ui->Memo1->setPalette(palette);
}

void TAboutForm::setupAnchors()
{
    DesignedSize = size();
    const std::pair<QWidget *, Qt::Edges> anchors[] = {
        {ui->BitBtn1, Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge},
        {ui->PrevBtn, Qt::LeftEdge | Qt::TopEdge | Qt::BottomEdge},
        {ui->Memo1, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge},
        {ui->NextBtn, Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge},
    };
    for (const auto &[control, edges] : anchors)
        AnchoredControls.push_back({control, edges, control->geometry()});
}

void TAboutForm::SetZoom(qreal zoom)
{
    if (zoom == ZoomFactor)
        return;
    MeasureTexts();
    ZoomFactor = zoom;
    Designed.SetZoom(TZoom(zoom));
    resize(Zoomed(DesignedSize.width()), Zoomed(DesignedSize.height()));
}

void TAboutForm::setupConnections()
{
    connect(ui->BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->PrevBtn, &QPushButton::clicked, this, &TAboutForm::PrevBtnClick);
    connect(ui->NextBtn, &QPushButton::clicked, this, &TAboutForm::NextBtnClick);
    connect(ui->Label3, &TClickableLabel::clicked, this, &TAboutForm::Label3Click);
    connect(ui->Label6, &TClickableLabel::clicked, this, &TAboutForm::Label6Click);
}

void TAboutForm::showEvent(QShowEvent *event)
{
    MeasureTexts();
    QDialog::showEvent(event);
    // The window system sends show events of its own, when a minimised window comes back; only the
    // program's own showing is an opening.
    if (event->spontaneous())
        return;
    // The system's OK glyph is looked up in its icon theme, which takes longer than making the
    // rest of the window: it is done at the first opening, not at start-up.
    if (ui->BitBtn1->icon().isNull())
        ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    FormShow();
}

void TAboutForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Always from the designed places, so that resizing back and forth never drifts.
    const QSize growth =
        size() - QSize(Zoomed(DesignedSize.width()), Zoomed(DesignedSize.height()));
    for (const TAnchoredControl &a : AnchoredControls) {
        const QRect designed = Zoomed(a.Designed);
        int x = designed.x(), y = designed.y();
        int w = designed.width(), h = designed.height();
        Follow(x, w, growth.width(), a.Anchors & Qt::LeftEdge, a.Anchors & Qt::RightEdge);
        Follow(y, h, growth.height(), a.Anchors & Qt::TopEdge, a.Anchors & Qt::BottomEdge);
        a.Control->setGeometry(x, y, w, h);
    }
}

void TAboutForm::FormCreate()
{
    ShowCounters.fill(0, int(Sayings.size()));
    // The window is made at start-up before the first game is drawn, so this is the one seeding of
    // the program's random source.
    Randomize();
}

void TAboutForm::FormShow()
{
    History.clear();
    HistoryPointer = -1;
    ShowNext();
}

void TAboutForm::ShowNext()
{
    // Forward through this opening's history first: replays are not counted.
    if (HistoryPointer < History.size() - 1) {
        ++HistoryPointer;
        ShowSaying(History[HistoryPointer]);
        return;
    }

    // A new saying, from those shown least often so far, so none comes round again before every
    // other one has had its turn.
    int MinShows = std::numeric_limits<int>::max();
    for (int count : ShowCounters)
        MinShows = std::min(MinShows, count);
    int n;
    do
        n = Random(int(Sayings.size()));
    while (ShowCounters[n] != MinShows);

    ++ShowCounters[n];
    History.append(n);
    HistoryPointer = int(History.size()) - 1;
    ShowSaying(n);
}

void TAboutForm::ShowSaying(int index)
{
    ui->Memo1->setPlainText(Sayings[index]);
}

void TAboutForm::NextBtnClick()
{
    ShowNext();
    AnnounceSaying();
}

void TAboutForm::PrevBtnClick()
{
    if (HistoryPointer > 0) {
        --HistoryPointer;
        ShowSaying(History[HistoryPointer]);
        AnnounceSaying();
    }
}

void TAboutForm::AnnounceSaying()
{
    // Paging leaves the pupil on the paging button: the new saying is said whole, by itself.
    Announcer::Announce(this, ui->Memo1->toPlainText());
}

void TAboutForm::Label3Click()
{
    OpenAddressOf(ui->Label3);
}

void TAboutForm::Label6Click()
{
    OpenAddressOf(ui->Label6);
}

void TAboutForm::OpenAddressOf(const QLabel *label)
{
    // Opened exactly as shown; whether a browser took it changes nothing here.
    QDesktopServices::openUrl(QUrl(label->text()));
}
