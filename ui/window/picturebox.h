// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture shown proportionally from its box's top-left corner: shrunk to the largest size
// that fits, never enlarged, never centred.
#pragma once

#include "zoom.h"

#include <QPixmap>
#include <QWidget>

class TPictureBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)

public:
    explicit TPictureBox(QWidget *parent = nullptr);

    QString source() const { return Source; }
    // The picture is read on first show, so that start-up does not pay for it.
    void setSource(const QString &path);

    // The size a picture of pictureSize takes in a box of boxSize.
    static QSize ProportionalSize(QSize pictureSize, QSize boxSize);
    // The picture itself, read now if it was not yet.
    const QPixmap &Picture();

    // Puts the box at its logical rectangle on a zoomed window; the picture is drawn at the
    // zoomed size of what it takes in that box, at the window's zoom, which outlives the box.
    void Place(const QRect &logical, const TZoom &zoom);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString Source;
    QSize Box; // logical, as laid out
    const TZoom *Zoom = nullptr; // the window's, once placed
    QPixmap Full;
    QPixmap Scaled; // Full at the drawn size and the screen's pixel ratio
};
