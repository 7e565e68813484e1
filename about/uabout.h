// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The about window: credits, two web addresses and the sayings to page through.
#pragma once

#include "credits.h"
#include "zoomedcontrols.h"

#include <QAccessible>
#include <QDialog>
#include <QRect>
#include <QVector>

#include <memory>
#include <vector>

namespace Ui {
class TAboutForm;
}

class QLabel;

class TAboutForm : public QDialog
{
    Q_OBJECT
    // The window places its controls itself: zoomed, it places them at their zoomed designed
    // places and sets their texts at the zoomed heights. Set where the window would not fit its
    // screen (TWholeDialogs).
    Q_PROPERTY(qreal zoom READ Zoom WRITE SetZoom)

public:
    explicit TAboutForm(QWidget *parent = nullptr, const TCredits &credits = BuildCredits());
    ~TAboutForm() override;

    // How often each saying has been drawn as a new one since start-up.
    const QVector<int> &showCounters() const { return ShowCounters; }
    // The sayings drawn during this opening, in order, and the place of the one on display.
    const QVector<int> &history() const { return History; }
    int historyPointer() const { return HistoryPointer; }

    qreal Zoom() const { return ZoomFactor; }
    void SetZoom(qreal zoom);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct TAnchoredControl
    {
        QWidget *Control;
        Qt::Edges Anchors;
        QRect Designed;
    };

    void setupCredits(const TCredits &credits);
    void setupLook();
    void setupAnchors();
    void setupConnections();
    void MeasureTexts();

    void FormCreate();
    void FormShow();
    void ShowNext();
    void ShowSaying(int index);
    void NextBtnClick();
    void PrevBtnClick();
    // Tells assistive technology the saying that paging brought.
    void AnnounceSaying();
    void Label3Click();
    void Label6Click();
    void OpenAddressOf(const QLabel *label);

    // A designed length or place at the zoom.
    int Zoomed(int designed) const { return TZoom(ZoomFactor).ToWindow(designed); }
    QRect Zoomed(const QRect &designed) const { return TZoom(ZoomFactor).ToWindow(designed); }

    std::unique_ptr<Ui::TAboutForm> ui;
    QSize DesignedSize;
    std::vector<TAnchoredControl> AnchoredControls;
    qreal ZoomFactor = 1;
    // Every control's designed place, every text's designed pixel height and the OK glyph's
    // size, for the zoom: taken once the texts are first measured.
    TZoomedControls Designed;
    bool TextsMeasured = false;

    QVector<int> ShowCounters;
    QVector<int> History;
    int HistoryPointer = -1;
};
