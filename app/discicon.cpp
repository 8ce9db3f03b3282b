#include "discicon.h"

#include <QIcon>
#include <QImage>
#include <QPainter>

QIcon DiscIcon::icon()
{
    // QIcon takes ownership of its engine.
    return QIcon(new DiscIcon);
}

QImage DiscIcon::image(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DiscIcon().paint(&painter, image.rect(), QIcon::Normal, QIcon::Off);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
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

QList<QSize> DiscIcon::availableSizes(QIcon::Mode, QIcon::State)
{
    return {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
}

QIconEngine *DiscIcon::clone() const
{
    return new DiscIcon;
}
