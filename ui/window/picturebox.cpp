// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturebox.h"

#include <QPainter>

TPictureBox::TPictureBox(QWidget *parent) : QWidget(parent) {}

void TPictureBox::setSource(const QString &path)
{
    Source = path;
    Full = QPixmap();
    Scaled = QPixmap();
    update();
}

const QPixmap &TPictureBox::Picture()
{
    if (Full.isNull() && !Source.isEmpty())
        Full.load(Source);
    return Full;
}

void TPictureBox::Place(const QRect &logical, const TZoom &zoom)
{
    Box = logical.size();
    Zoom = &zoom;
    setGeometry(zoom.ToWindow(logical));
}

QSize TPictureBox::ProportionalSize(QSize pictureSize, QSize boxSize)
{
    const int W = pictureSize.width(), H = pictureSize.height();
    if (W <= 0 || H <= 0)
        return {0, 0};
    if (W <= boxSize.width() && H <= boxSize.height())
        return pictureSize;
    int width = boxSize.width();
    int height = H * width / W;
    if (height > boxSize.height()) {
        height = boxSize.height();
        width = W * height / H;
    }
    return {width, height};
}

void TPictureBox::paintEvent(QPaintEvent *)
{
    const QPixmap &full = Picture();
    if (full.isNull())
        return;
    // The size is taken in the logical box, then zoomed: the picture covers at every zoom what
    // it covers at zoom 1.
    const QSize box = Box.isValid() ? Box : this->size();
    const QSize size = ProportionalSize(full.size(), box);
    // Scaled once from the full picture at the screen's own resolution, and kept for repaints.
    const qreal ratio = devicePixelRatioF();
    const QSize device = TZoom((Zoom ? Zoom->Value() : 1) * ratio).ToWindow(size);
    if (Scaled.isNull() || Scaled.devicePixelRatio() != ratio || Scaled.size() != device) {
        Scaled = full.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        Scaled.setDevicePixelRatio(ratio);
    }
    QPainter(this).drawPixmap(0, 0, Scaled);
}
