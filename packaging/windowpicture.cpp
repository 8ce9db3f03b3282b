// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "windowpicture.h"

#include "discicon.h"
#include "quibbet.h"

#include <QFont>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLayout>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QStyle>

namespace WindowPicture {

namespace {

// The frame as Qt 6.4's web platform draws it (its compositor's window
// decorations), in the page's own face, which is the only one it has.
void drawFrame(QPainter *painter, const QSize &frame, const QString &title, const QIcon &icon)
{
    // The page's Qt has no theme: its colours are its style's own, whatever
    // theme the machine that draws the picture has.
    const QPalette palette = QApplication::style()->standardPalette();
    painter->fillRect(QRect(QPoint(), frame), Qt::white);
    // Two lines of bevel round the edge, light at the top left.
    const int w = frame.width(), h = frame.height();
    painter->setPen(palette.color(QPalette::Light));
    painter->drawPolyline(QPolygon{QPoint(0, h - 2), QPoint(0, 0), QPoint(w - 2, 0)});
    painter->setPen(palette.color(QPalette::Shadow));
    painter->drawPolyline(QPolygon{QPoint(0, h - 1), QPoint(w - 1, h - 1), QPoint(w - 1, 0)});
    painter->setPen(palette.color(QPalette::Midlight));
    painter->drawPolyline(QPolygon{QPoint(1, h - 3), QPoint(1, 1), QPoint(w - 3, 1)});
    painter->setPen(palette.color(QPalette::Dark));
    painter->drawPolyline(QPolygon{QPoint(1, h - 2), QPoint(w - 2, h - 2), QPoint(w - 2, 1)});

    // The title bar: the icon, the title and the close button, each in a
    // square two pixels in from the bar's edges.
    const QRect bar(border, border, w - 2 * border, titleHeight);
    painter->fillRect(bar, palette.color(QPalette::Active, QPalette::Highlight));
    const int control = titleHeight - 4;
    icon.paint(painter, QRect(bar.left() + 2, bar.top() + 2, control, control));
    painter->setPen(palette.color(QPalette::Active, QPalette::HighlightedText));
    const QRect label = bar.adjusted(control + 2, 0, -(control + 2), 0);
    painter->drawText(label.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
    // The close button's cross, 10 pixels square in the middle of its square,
    // as two strokes of two pixels.
    const QRect close(bar.right() - (control + 2), bar.top() + 2, control, control);
    const QRect cross(close.topLeft() + QPoint(2, 2), QSize(10, 10));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < 7; ++i) {
        painter->fillRect(cross.left() + 1 + i, cross.top() + 1 + i, 2, 1, Qt::black);
        painter->fillRect(cross.right() - 2 - i, cross.top() + 1 + i, 2, 1, Qt::black);
    }
    painter->restore();
}

} // namespace

QImage draw(const QLocale &language, int scale)
{
    QLocale::setDefault(language);
    Quibbet window;
    window.ensurePolished();
    window.layout()->activate();
    const QPoint inside(border, 2 * border + titleHeight);
    const QSize frame = window.size() + QSize(2 * border, inside.y() + border);
    QImage image(frame * scale, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(scale, scale);
    // The page's only face is the Kai one, and Qt writes the title in it, at
    // its default 12 points on a screen of 96 dpi, whatever the screen here.
    QFont titleFont(QStringLiteral("AR PL UKai TW"));
    titleFont.setPixelSize(16);
    painter.setFont(titleFont);
    drawFrame(&painter, frame, window.windowTitle(), DiscIcon::icon());
    // QWidget's render, with the label; the view's own draws only the scene.
    window.QWidget::render(&painter, inside, QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.end();
    return image;
}

} // namespace WindowPicture
