// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Watches the praise and the try-again while they are up: the event loop runs timers meanwhile,
// and the window holds the pupil's input back.
#pragma once

#include "windowfixture.h"

#include <QPlainTextEdit>
#include <QTimer>

#include <functional>

// What the window showed while a feedback was on screen.
struct TSeenFeedback
{
    QStringList texts; // each text shown, in turn
    QColor color;
    QString picture; // the visible picture's name
    bool pictureAboveTiles = false;
    bool panelShown = false;
    bool dragStartedMeanwhile = false;
};

class TFeedbackWatcher : public QObject
{
public:
    explicit TFeedbackWatcher(TForm1 &form) : Form(form)
    {
        connect(&Timer, &QTimer::timeout, this, [this] { Look(); });
        Timer.start(5);
    }
    TSeenFeedback Seen;
    // Runs once, while the first feedback is on screen.
    std::function<void()> OnFirstSight;

private:
    void Look()
    {
        auto *panel = Form.findChild<QWidget *>("MessagePanel");
        if (!panel->isVisible())
            return;
        auto *memo = Form.findChild<QPlainTextEdit *>("Memo1");
        Seen.panelShown = true;
        const QString text = memo->toPlainText();
        if (Seen.texts.isEmpty() || Seen.texts.last() != text)
            Seen.texts << text;
        Seen.color = memo->palette().color(QPalette::Text);
        Seen.dragStartedMeanwhile |= Form.Game().MPressed();
        const QObjectList children = Form.children();
        for (const char *name : {"HappyImage", "SadImage"}) {
            auto *picture = Form.findChild<QWidget *>(name);
            if (!picture->isVisible())
                continue;
            Seen.picture = name;
            const qsizetype at = children.indexOf(picture);
            Seen.pictureAboveTiles = true;
            for (TLetterTile *tile : BoardTiles(Form))
                Seen.pictureAboveTiles &= children.indexOf(tile) < at;
        }
        if (OnFirstSight)
            std::exchange(OnFirstSight, nullptr)();
    }
    TForm1 &Form;
    QTimer Timer;
};
