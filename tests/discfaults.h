// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QString>
#include <QtMath>

// Checks a picture of the game's icon against what it is meant to be, pixel
// by pixel: a red disc of radius 120/256 of the side, centred, on a fully
// transparent ground. Inside the disc every pixel is opaque, outside it every
// pixel is clear, on the rim anything between; every visible pixel is pure
// red. Returns how many pixels break that, and describes the first in *first.
inline int discFaults(const QImage &picture, QString *first = nullptr)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const qreal side = qMin(image.width(), image.height());
    const qreal radius = side * 120 / 256;
    // A pixel's corners lie within this of its centre.
    constexpr qreal halfDiagonal = 0.7072;
    const QPointF centre(image.width() / 2.0, image.height() / 2.0);
    int faults = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const QPointF offset = QPointF(x + 0.5, y + 0.5) - centre;
            const qreal distance = qSqrt(QPointF::dotProduct(offset, offset));
            QString fault;
            if (qAlpha(pixel) != 0 && (pixel & 0xffffff) != 0xff0000)
                fault = QStringLiteral("not red");
            else if (distance < radius - halfDiagonal && qAlpha(pixel) != 255)
                fault = QStringLiteral("not opaque inside the disc");
            else if (distance > radius + halfDiagonal && qAlpha(pixel) != 0)
                fault = QStringLiteral("not clear outside the disc");
            if (fault.isEmpty())
                continue;
            if (faults++ == 0 && first) {
                *first = QStringLiteral("%1x%2 at %3,%4: %5 (%6)")
                             .arg(image.width()).arg(image.height()).arg(x).arg(y).arg(fault)
                             .arg(pixel, 8, 16, QLatin1Char('0'));
            }
        }
    }
    return faults;
}
