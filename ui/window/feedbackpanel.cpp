// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feedbackpanel.h"

#include "graphicscolor.h"
#include "picturebox.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTimer>

#include <utility>

// A text box lays its text out again in every new font it is given, which loads the face even
// for an empty box; for the message's face, which has no copy on most systems, that means a
// search through every face for its stand-in. While the box is hidden its new fonts (the laid-out
// one at start-up, a zoomed one later) wait, and the last is taken before it is shown.
class TFeedbackPanel::TFontWhenShown : public QObject
{
public:
    explicit TFontWhenShown(QPlainTextEdit *text) : QObject(text), Text(text)
    {
        text->installEventFilter(this);
    }

    void Take()
    {
        if (!std::exchange(Pending, false))
            return;
        Taking = true;
        QEvent change(QEvent::FontChange);
        QCoreApplication::sendEvent(Text, &change);
        Taking = false;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            Take();
        if (event->type() != QEvent::FontChange || Taking || Text->isVisible())
            return false;
        Pending = true;
        return true;
    }

private:
    QPlainTextEdit *Text;
    bool Pending = false;
    bool Taking = false;
};

TFeedbackPanel::TFeedbackPanel(QWidget *panel, QPlainTextEdit *text, QWidget *pictureUnder,
                               std::chrono::milliseconds duration)
    : Panel(panel), Text(text), PictureUnder(pictureUnder), Duration(duration),
      TextFont(new TFontWhenShown(text))
{
    // The message's face and weight are set here, with its size: designer keeps fonts in points,
    // and the message is sized in pixels like the board.
    QFont message = Text->font();
    message.setFamilies({QStringLiteral("Segoe UI"), Panel->window()->font().family()});
    message.setPixelSize(58);
    message.setBold(true);
    Text->setFont(message);
    QPalette palette = Text->palette();
    palette.setColor(QPalette::Base, Panel->window()->palette().color(QPalette::Window));
    palette.setColor(QPalette::Text, Qt::black);
    Text->setPalette(palette);
}

void TFeedbackPanel::Show(const QString &text, TGraphicsColor color, TPictureBox *picture,
                          std::function<void()> over)
{
    // Laid out once, in the message's font.
    TextFont->Take();
    Text->setPlainText(text);
    QPalette palette = Text->palette();
    palette.setColor(QPalette::Text, ToQColor(color));
    Text->setPalette(palette);
    Panel->show();
    // Above every tile, below the status bar and the message panel.
    picture->stackUnder(PictureUnder);
    picture->show();
    // The event loop goes on meanwhile, on the desktop as in a page's one thread: the window
    // paints and answers the desktop, and the pupil's input waits at the window's gate.
    QTimer::singleShot(Duration, Panel, [this, picture, over = std::move(over)] {
        picture->hide();
        Panel->hide();
        Text->clear();
        over();
    });
}
