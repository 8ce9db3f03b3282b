// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

// Writes every icon file of the game from the one disc the program draws,
// or checks that the files in the tree still match it.
//   icongen write SOURCE_DIR
//   icongen check SOURCE_DIR
#include "discicon.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTextStream>
#include <QtEndian>

#include <algorithm>

namespace {

const QList<int> pngSizes{16, 24, 32, 48, 64, 128, 256, 512};
const QList<int> icoSizes{16, 32, 48, 64};
// PNG-based ICNS entries, by the size they hold.
const QList<QPair<QByteArray, int>> icnsTypes{
    {"icp4", 16}, {"icp5", 32}, {"icp6", 64}, {"ic07", 128}, {"ic08", 256}, {"ic09", 512}};

QByteArray png(const QImage &image)
{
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

// Every file, as bytes, by its path in the source tree.
QList<QPair<QString, QByteArray>> iconFiles()
{
    QList<QPair<QString, QByteArray>> files;
    for (int size : pngSizes)
        files.append({QStringLiteral("packaging/icons/%1.png").arg(size), png(DiscIcon::image(size))});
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
        if (storedPictures != drawnPictures) {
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
    // Painting text-free images needs no display, only the image plugins.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 || (args.at(1) != QLatin1String("write") && args.at(1) != QLatin1String("check"))) {
        QTextStream(stderr) << "usage: icongen write|check SOURCE_DIR\n";
        return 2;
    }
    return run(args.at(1), QDir(args.at(2)));
}
