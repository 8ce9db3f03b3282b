// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "discicon.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

QIcon DiscIcon::icon()
{
    // QIcon takes ownership of its engine.
    return QIcon(new DiscIcon);
}

QImage DiscIcon::image(int size)
{
    return draw(QSize(size, size)).convertToFormat(QImage::Format_ARGB32);
}

QImage DiscIcon::draw(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DiscIcon().paint(&painter, image.rect(), QIcon::Normal, QIcon::Off);
    painter.end();
    return image;
}

void DiscIcon::paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State)
{
    const qreal side = qMin(rect.width(), rect.height());
    const qreal scale = side / designSize;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor::fromRgba(colour));
    painter->drawEllipse(QRectF(rect).center(), designRadius * scale, designRadius * scale);
    painter->restore();
}

QPixmap DiscIcon::pixmap(const QSize &size, QIcon::Mode, QIcon::State)
{
    // QIconEngine's own pixmap() paints into a QPixmap it never clears, so
    // everything around the disc would be whatever memory the pixmap got.
    return QPixmap::fromImage(draw(size));
}

QPixmap DiscIcon::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8 asks in logical pixels.
    const QSize device = size * scale;
#else
    // Before, QIcon had already multiplied size by the scale.
    const QSize device = size;
#endif
    QPixmap drawn = pixmap(device, mode, state);
    drawn.setDevicePixelRatio(scale);
    return drawn;
}

QList<QSize> DiscIcon::availableSizes(QIcon::Mode, QIcon::State)
{
    return {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
}

QIconEngine *DiscIcon::clone() const
{
    return new DiscIcon;
}
