// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feedbackpanel.h"

#include "graphicscolor.h"
#include "picturebox.h"

#include "platform.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

TFeedbackPanel::TFeedbackPanel(QWidget *panel, QPlainTextEdit *text, QWidget *pictureUnder,
                               std::chrono::milliseconds duration)
    : Panel(panel), Text(text), PictureUnder(pictureUnder), Duration(duration)
{
    // Designer keeps fonts in points; the message is sized in pixels like the board.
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
    Text->setPlainText(text);
    QPalette palette = Text->palette();
    palette.setColor(QPalette::Text, ToQColor(color));
    Text->setPalette(palette);
    Panel->show();
    // Above every tile, below the status bar and the message panel.
    picture->stackUnder(PictureUnder);
    picture->show();
    Platform::WaitOut(Duration, Panel, [this, picture, over = std::move(over)] {
        // Whatever the platform has queued by now came while the feedback was up.
        QCoreApplication::processEvents();
        picture->hide();
        Panel->hide();
        Text->clear();
        over();
    });
}
