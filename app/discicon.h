// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QIconEngine>

// The game's icon, a red disc on a transparent ground, drawn at whatever size
// is asked for. The window uses it where the platform takes no icon from the
// executable, and the icon files of the installed program are drawn from it.
class DiscIcon : public QIconEngine
{
public:
    // The disc in a square of designSize units, as the scalable icon has it.
    static constexpr int designSize = 256;
    static constexpr int designRadius = 120;
    static constexpr QRgb colour = 0xffff0000;

    static QIcon icon();
    static QImage image(int size);

    // The sizes a window manager is handed; drawing each costs start-up time.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QIconEngine *clone() const override;

private:
    // The disc on a transparent ground, premultiplied as QPixmap prefers.
    static QImage draw(const QSize &size);
};
