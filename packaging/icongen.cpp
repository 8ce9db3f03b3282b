// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

// Writes every icon file of the game from the one disc the program draws,
// and the web page's link card and its pictures of the window as it opens
// from the game's own window, or checks that
// the files in the tree still match them.
//   icongen write SOURCE_DIR
//   icongen check SOURCE_DIR
#include "discicon.h"
#include "quibbet.h"
#include "windowpicture.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLayout>
#include <QLocale>
#include <QPainter>
#include <QTextStream>
#include <QtEndian>

#include <algorithm>

namespace {

const QList<int> pngSizes{16, 24, 32, 48, 64, 128, 256, 512};
const QList<int> icoSizes{16, 32, 48, 64};
// PNG-based ICNS entries, by the size they hold.
const QList<QPair<QByteArray, int>> icnsTypes{
    {"icp4", 16}, {"icp5", 32}, {"icp6", 64}, {"ic07", 128}, {"ic08", 256}, {"ic09", 512}};

QByteArray png(QImage image)
{
    // The resolution QImage takes without a screen (100 dpi), whatever
    // screen the machine that draws them has.
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void put16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// A 32-bit device-independent bitmap as an icon entry holds it: bottom-up
// BGRA rows, then a 1-bit mask that marks the fully transparent pixels.
QByteArray iconBitmap(const QImage &image)
{
    const int size = image.width();
    const int maskStride = ((size + 31) / 32) * 4;
    QByteArray out;
    put32(out, 40);
    put32(out, quint32(size));
    put32(out, quint32(size * 2)); // colour rows and mask rows together
    put16(out, 1);
    put16(out, 32);
    put32(out, 0);
    put32(out, quint32(size * size * 4 + maskStride * size));
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x)
            put32(out, image.pixel(x, y)); // QRgb is 0xAARRGGBB: BGRA in little-endian
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < size; ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = char(row.at(x / 8) | (0x80 >> (x % 8)));
        }
        out += row;
    }
    return out;
}

QByteArray ico()
{
    QList<QByteArray> bitmaps;
    for (int size : icoSizes)
        bitmaps.append(iconBitmap(DiscIcon::image(size)));

    QByteArray out;
    put16(out, 0);
    put16(out, 1); // an icon, not a cursor
    put16(out, quint16(bitmaps.size()));
    quint32 offset = 6 + 16 * quint32(bitmaps.size());
    for (int i = 0; i < bitmaps.size(); ++i) {
        out.append(char(icoSizes.at(i)));
        out.append(char(icoSizes.at(i)));
        out.append(2, '\0');
        put16(out, 1);
        put16(out, 32);
        put32(out, quint32(bitmaps.at(i).size()));
        put32(out, offset);
        offset += quint32(bitmaps.at(i).size());
    }
    for (const QByteArray &bitmap : bitmaps)
        out += bitmap;
    return out;
}

void putBig32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

QByteArray icns()
{
    QByteArray body;
    for (const auto &[type, size] : icnsTypes) {
        const QByteArray data = png(DiscIcon::image(size));
        body += type;
        putBig32(body, quint32(8 + data.size()));
        body += data;
    }
    QByteArray out("icns");
    putBig32(out, quint32(8 + body.size()));
    return out + body;
}

QByteArray svg()
{
    const QString text = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n"
        "  <circle cx=\"%2\" cy=\"%2\" r=\"%3\" fill=\"#%4\"/>\n"
        "</svg>\n")
        .arg(DiscIcon::designSize)
        .arg(DiscIcon::designSize / 2)
        .arg(DiscIcon::designRadius)
        .arg(QString::number(DiscIcon::colour & 0xffffff, 16).rightJustified(6, u'0'));
    return text.toUtf8();
}

// The web page's icon for a launcher that cuts every icon to its own shape:
// the disc inside the circle that all of them keep, on white to the edges.
QImage maskable(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const int side = size * 64 / 100;
    DiscIcon().paint(&painter, QRect((size - side) / 2, (size - side) / 2, side, side), QIcon::Normal, QIcon::Off);
    return image;
}

// What a link to the web page shows: the game's window as it opens, the dot
// and its first line in the original, twice the size, cut to the card's shape.
const QString cardPath = QStringLiteral("packaging/icons/card.png");
constexpr QSize cardSize(1200, 630);
constexpr int cardScale = 2;

QImage card()
{
    QLocale::setDefault(QLocale::c());
    Quibbet window;
    window.ensurePolished();
    window.layout()->activate();
    QImage image(cardSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(cardScale, cardScale);
    // The card's middle on the middle of the dot and the line together.
    const QSize source = cardSize / cardScale;
    // QWidget's render, with the label; the view's own draws only the scene.
    window.QWidget::render(&painter, QPoint(), QRegion(QRect(QPoint((window.width() - source.width()) / 2, 115), source)),
                  QWidget::DrawChildren);
    painter.end();
    // Few colours: a palette keeps the file small.
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

// The page's pictures of the window as it opens, one for each language the
// page may play in, at twice the size: a phone shows the page at two or three
// of its pixels to one, and the window scaled down to fit.
const QList<QPair<QString, QLocale>> windowLanguages{
    {QStringLiteral("zh-Hant"), QLocale::c()},
    {QStringLiteral("zh-Hans"), QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China)},
    {QStringLiteral("en"), QLocale(QLocale::English, QLocale::UnitedStates)}};
constexpr int windowScale = 2;

QString windowPath(const QString &language)
{
    return QStringLiteral("packaging/icons/window-%1.png").arg(language);
}

// In full colour: a palette of 256 would round the title bar's blue off to
// another one.
QImage windowPicture(const QLocale &language)
{
    return WindowPicture::draw(language, windowScale);
}

// A drawn picture (the card, the window) as it survives another Qt's or font
// engine's anti-aliasing and rounding: the mean colour of every 10 x 10 pixel cell of one must be, in
// each channel, within a tolerance of the other's mean over the same cell or
// over one moved by up to two pixels. A missing, moved or different line, or
// a dot of another colour or place, is not.
bool samePicture(const QImage &stored, const QImage &drawn)
{
    const int width = drawn.width(), height = drawn.height();
    if (stored.size() != drawn.size())
        return false;
    const QImage a = stored.convertToFormat(QImage::Format_RGB32);
    const QImage b = drawn.convertToFormat(QImage::Format_RGB32);
    // Sums over b's rectangles from a summed-area table per channel.
    QList<qint64> table(qsizetype(width + 1) * (height + 1) * 3, 0);
    const auto at = [width](int x, int y, int channel) { return (qsizetype(y) * (width + 1) + x) * 3 + channel; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = b.pixel(x, y);
            const int values[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
            for (int channel = 0; channel < 3; ++channel)
                table[at(x + 1, y + 1, channel)] = values[channel] + table[at(x, y + 1, channel)]
                    + table[at(x + 1, y, channel)] - table[at(x, y, channel)];
        }
    }
    const auto sum = [&](int x0, int y0, int x1, int y1, int channel) {
        return table[at(x1, y1, channel)] - table[at(x0, y1, channel)] - table[at(x1, y0, channel)]
            + table[at(x0, y0, channel)];
    };
    constexpr int cell = 10, reach = 2, tolerance = 40;
    for (int top = 0; top + cell <= height; top += cell) {
        for (int left = 0; left + cell <= width; left += cell) {
            qint64 own[3] = {};
            for (int y = top; y < top + cell; ++y) {
                for (int x = left; x < left + cell; ++x) {
                    const QRgb pixel = a.pixel(x, y);
                    own[0] += qRed(pixel), own[1] += qGreen(pixel), own[2] += qBlue(pixel);
                }
            }
            bool matched = false;
            for (int dy = -reach; dy <= reach && !matched; ++dy) {
                for (int dx = -reach; dx <= reach && !matched; ++dx) {
                    const int x0 = qBound(0, left + dx, width - cell), y0 = qBound(0, top + dy, height - cell);
                    matched = true;
                    for (int channel = 0; channel < 3; ++channel) {
                        if (qAbs(own[channel] - sum(x0, y0, x0 + cell, y0 + cell, channel)) > tolerance * cell * cell)
                            matched = false;
                    }
                }
            }
            if (!matched)
                return false;
        }
    }
    return true;
}

// Every file, as bytes, by its path in the source tree.
QList<QPair<QString, QByteArray>> iconFiles()
{
    QList<QPair<QString, QByteArray>> files;
    for (int size : pngSizes)
        files.append({QStringLiteral("packaging/icons/%1.png").arg(size), png(DiscIcon::image(size))});
    // The web page's own: the launcher's 192 px, and the one it may cut.
    files.append({QStringLiteral("packaging/icons/192.png"), png(DiscIcon::image(192))});
    files.append({QStringLiteral("packaging/icons/maskable-512.png"), png(maskable(512))});
    files.append({cardPath, png(card())});
    for (const auto &[language, locale] : windowLanguages)
        files.append({windowPath(language), png(windowPicture(locale))});
    files.append({QStringLiteral("packaging/icons/scalable.svg"), svg()});
    files.append({QStringLiteral("resources/quibbet.ico"), ico()});
    files.append({QStringLiteral("resources/quibbet.icns"), icns()});
    return files;
}

// The pictures a file holds, so that files written by another zlib still
// compare equal when they show the same pixels.
QList<QImage> pictures(const QString &path, const QByteArray &bytes)
{
    QList<QImage> images;
    if (path.endsWith(QLatin1String(".icns"))) {
        for (qsizetype at = 8; at + 8 <= bytes.size();) {
            const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at + 4);
            if (length < 8 || quint64(at) + length > quint64(bytes.size()))
                return {};
            images.append(QImage::fromData(bytes.mid(at + 8, length - 8)));
            at += length;
        }
        return images;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    do {
        images.append(reader.read().convertToFormat(QImage::Format_ARGB32));
    } while (reader.jumpToNextImage());
    return images;
}

int run(const QString &mode, const QDir &root)
{
    QTextStream err(stderr);
    int stale = 0;
    for (const auto &[path, bytes] : iconFiles()) {
        QFile file(root.filePath(path));
        if (mode == QLatin1String("write")) {
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
                err << "cannot write " << file.fileName() << '\n';
                return 1;
            }
            continue;
        }
        if (!file.open(QIODevice::ReadOnly)) {
            err << "missing: " << path << '\n';
            ++stale;
            continue;
        }
        const QByteArray stored = file.readAll();
        if (path.endsWith(QLatin1String(".svg"))) {
            if (stored != bytes) {
                err << "out of date: " << path << '\n';
                ++stale;
            }
            continue;
        }
        // Two unreadable files would compare equal: an empty or null picture
        // is a failure, not a match.
        const QList<QImage> storedPictures = pictures(path, stored);
        const QList<QImage> drawnPictures = pictures(path, bytes);
        const auto unreadable = [](const QList<QImage> &images) {
            return images.isEmpty() || std::any_of(images.cbegin(), images.cend(),
                                                   [](const QImage &image) { return image.isNull(); });
        };
        if (unreadable(storedPictures) || unreadable(drawnPictures)) {
            err << "cannot read the pictures of " << path << " (is Qt's image plugin for it installed?)\n";
            ++stale;
            continue;
        }
        const bool drawn = path == cardPath || path.startsWith(QLatin1String("packaging/icons/window-"));
        if (drawn ? !samePicture(storedPictures.first(), drawnPictures.first())
                             : storedPictures != drawnPictures) {
            err << "out of date: " << path << '\n';
            ++stale;
        }
    }
    if (stale)
        err << "run packaging/generate-icons to draw them anew\n";
    return stale ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The card draws the game's window, which needs fonts but no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 || (args.at(1) != QLatin1String("write") && args.at(1) != QLatin1String("check"))) {
        QTextStream(stderr) << "usage: icongen write|check SOURCE_DIR\n";
        return 2;
    }
    return run(args.at(1), QDir(args.at(2)));
}
