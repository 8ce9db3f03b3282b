// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "browserline.h"

#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <emscripten.h>

namespace {

// How far the browser's ink for text at pixels reaches above and below the
// baseline: an emoji or a Thai mark may stand out of the Kai line's box.
// False where the page has no drawing of its own.
EM_JS(int, pageLineInk, (const char *text, int pixels, int *above, int *below), {
    if (typeof QuibbetLink !== "object")
        return 0;
    const ink = QuibbetLink.lineInk(UTF8ToString(text), pixels);
    HEAP32[above >> 2] = ink.above;
    HEAP32[below >> 2] = ink.below;
    return 1;
});

// Draws into the width x height device pixels (RGBA, not premultiplied) at
// out, the baseline at baseline label pixels from the top, ratio device
// pixels to a label pixel.
EM_JS(void, pageLineDraw, (const char *text, int pixels, const char *colour, int rightToLeft, int width, int height,
                           int baseline, double ratio, unsigned char *out), {
    const drawn = QuibbetLink.drawLine(UTF8ToString(text), { pixels, colour: UTF8ToString(colour),
        direction: rightToLeft ? "rtl" : "ltr", width, height, baseline, ratio });
    HEAPU8.set(drawn.data, out);
});

} // namespace

namespace BrowserLine {

bool needed(const QLabel *label, const QString &text)
{
    // The label's face is its style sheet's, from its first polish on.
    label->ensurePolished();
    // Qt stands in the slices of the larger Kai face behind the label's own,
    // so its metrics know every face the page gave the game.
    const QFontMetrics metrics(label->font());
    for (const char32_t c : text.toUcs4()) {
        // Line ends and tabs are Qt's layout, not glyphs.
        if (c == U'\n' || c == U'\r' || c == U'\t')
            continue;
        if (!metrics.inFontUcs4(c))
            return true;
    }
    return false;
}

QPixmap drawn(const QLabel *label, const QString &text)
{
    label->ensurePolished();
    const QFontMetrics metrics(label->font());
    const int pixels = label->font().pixelSize();
    const QByteArray utf8 = text.toUtf8();
    int above = 0, below = 0;
    if (!pageLineInk(utf8.constData(), pixels, &above, &below))
        return QPixmap();
    // The box Qt gives a line of the label's face, grown evenly where the
    // browser's ink stands out of it, so the line's middle stays where Qt's
    // would be.
    const int grow = qMax(0, qMax(above - metrics.ascent(), below - metrics.descent()));
    const int height = metrics.height() + 2 * grow;
    const int baseline = metrics.ascent() + grow;
    const int width = label->contentsRect().width();
    const qreal ratio = label->devicePixelRatioF();
    // Whole device pixels no wider than the label, so the picture never
    // widens the label past the window.
    QImage image(int(width * ratio), int(height * ratio), QImage::Format_RGBA8888);
    image.fill(Qt::transparent);
    const QColor ink = label->palette().color(label->foregroundRole());
    const QByteArray colour = QStringLiteral("rgba(%1, %2, %3, %4)")
                                  .arg(ink.red()).arg(ink.green()).arg(ink.blue()).arg(ink.alphaF()).toLatin1();
    // Qt's own rule for a label left to choose: the first strong character.
    pageLineDraw(utf8.constData(), pixels, colour.constData(), text.isRightToLeft(), image.width(), image.height(),
                 baseline, ratio, image.bits());
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(image);
}

} // namespace BrowserLine
