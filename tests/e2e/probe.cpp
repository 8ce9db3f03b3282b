// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

// Reads what the end-to-end player needs to know, so the shell script that
// drives the game stays free of image and XML parsing:
//   probe script FILE   one line per script entry: its dottype and a hash of its text
//   probe texts FILE    one line per script entry: its text
//   probe shot PNG      a hash of the pixels, then the red dot's box "x y w h" or "none"
//   probe disc PNG X Y W H   on the disc in that box, and 3 px around it: the counts of pure red pixels, of
//                            blends of red on white, of pixels that are neither, and
//                            of blends off the disc's rim; then the red area, blends
//                            counted by their coverage
//   probe icon          reads `xprop -notype 32c _NET_WM_ICON` on stdin and checks
//                       every image in it against the disc the game draws;
//                       prints the sizes, or the faults and exits 1
#include "discfaults.h"
#include "discicon.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QTextStream>
#include <QtMath>

namespace {

int printScript(const QString &fileName, bool texts)
{
    QFile file(fileName);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return 1;
    QTextStream out(stdout);
    const QDomNodeList nodes = document.documentElement().childNodes();
    for (int i = 0; i < nodes.size(); ++i) {
        const QDomNode node = nodes.at(i);
        const QString text = node.firstChildElement(QStringLiteral("text")).text();
        if (texts) {
            out << text << '\n';
            continue;
        }
        out << node.firstChildElement(QStringLiteral("dottype")).text().toInt() << ' '
            << QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex() << '\n';
    }
    return 0;
}

bool isDotRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

int printShot(const QString &fileName)
{
    QImage image(fileName);
    if (image.isNull())
        return 1;
    image = image.convertToFormat(QImage::Format_RGB32);

    QRect dot;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (isDotRed(line[x]))
                dot |= QRect(x, y, 1, 1);
        }
    }

    QCryptographicHash hash(QCryptographicHash::Md5);
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)),
                                    image.width() * 4));

    QTextStream out(stdout);
    out << hash.result().toHex() << ' ';
    if (dot.isNull())
        out << "none\n";
    else
        out << dot.x() << ' ' << dot.y() << ' ' << dot.width() << ' ' << dot.height() << '\n';
    return 0;
}

// Red drawn over white at coverage a is (255, g, g) with g = 255 * (1 - a).
bool isRedOnWhite(QRgb pixel)
{
    return qRed(pixel) >= 254 && qAbs(qGreen(pixel) - qBlue(pixel)) <= 1;
}

int printDisc(const QString &fileName, const QRect &dotBox)
{
    QImage image(fileName);
    if (image.isNull())
        return 1;
    image = image.convertToFormat(QImage::Format_RGB32);
    // The box holds the strongly red pixels; a smooth rim reaches a little
    // further. Its corners lie off the disc, where the focus ring may be.
    const QRect box = dotBox.adjusted(-3, -3, 3, 3).intersected(image.rect());
    const QPointF middle = QRectF(dotBox).center();
    const qreal reach = qMax(dotBox.width(), dotBox.height()) / 2.0 + 3;
    const auto onDisc = [&](int x, int y) {
        const QPointF offset = QPointF(x + 0.5, y + 0.5) - middle;
        return QPointF::dotProduct(offset, offset) <= reach * reach;
    };

    int red = 0;
    int blends = 0;
    int foreign = 0;
    qreal area = 0;
    QPointF moment;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xff000000;
            if (pixel == 0xffffffff || !onDisc(x, y))
                continue;
            if (!isRedOnWhite(pixel)) {
                ++foreign;
                continue;
            }
            ++(pixel == 0xffff0000 ? red : blends);
            const qreal coverage = (255 - qGreen(pixel)) / 255.0;
            area += coverage;
            moment += coverage * QPointF(x + 0.5, y + 0.5);
        }
    }

    // Blends belong on the rim of the disc the coverage adds up to.
    int offRim = 0;
    if (area > 0) {
        const QPointF centre = moment / area;
        const qreal radius = qSqrt(area / M_PI);
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QRgb pixel = image.pixel(x, y) | 0xff000000;
                if (pixel == 0xffffffff || pixel == 0xffff0000 || !isRedOnWhite(pixel) || !onDisc(x, y))
                    continue;
                const QPointF offset = QPointF(x + 0.5, y + 0.5) - centre;
                if (qAbs(qSqrt(QPointF::dotProduct(offset, offset)) - radius) > 1.5)
                    ++offRim;
            }
        }
    }
    QTextStream(stdout) << red << ' ' << blends << ' ' << foreign << ' ' << offRim << ' ' << qRound(area) << '\n';
    return 0;
}

int checkWindowIcon()
{
    // "_NET_WM_ICON = w, h, pixel, pixel, ..., w, h, pixel, ..."
    const QByteArray all = QTextStream(stdin).readAll().toLatin1();
    const qsizetype equals = all.indexOf('=');
    QList<quint32> values;
    for (const QByteArray &value : all.mid(equals + 1).split(',')) {
        bool ok = false;
        values.append(value.trimmed().toUInt(&ok, 0));
        if (!ok) {
            QTextStream(stderr) << "not a number in the icon: " << value.trimmed() << '\n';
            return 1;
        }
    }

    QTextStream out(stdout);
    QTextStream err(stderr);
    int faulty = 0;
    int images = 0;
    for (qsizetype at = 0; at + 2 <= values.size();) {
        const int width = int(values.at(at));
        const int height = int(values.at(at + 1));
        at += 2;
        if (width <= 0 || width > 1024 || height != width || at + width * height > values.size()) {
            err << "an icon image of " << width << 'x' << height << " is cut short or not square\n";
            return 1;
        }
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, values.at(at++));
        }
        ++images;
        QString first;
        const int faults = discFaults(image, &first);
        int differing = 0;
        const QImage meant = DiscIcon::image(width);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                differing += image.pixel(x, y) != meant.pixel(x, y);
        }
        if (faults || differing) {
            ++faulty;
            err << width << "px: " << faults << " faulty pixels" << (faults ? ", first " + first : QString())
                << "; " << differing << " pixels differ from the drawn disc\n";
        }
        out << width << ' ';
    }
    out << '\n';
    if (images == 0)
        err << "no icon images\n";
    return faulty || images == 0 ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && (args.at(1) == QLatin1String("script") || args.at(1) == QLatin1String("texts")))
        return printScript(args.at(2), args.at(1) == QLatin1String("texts"));
    if (args.size() == 3 && args.at(1) == QLatin1String("shot"))
        return printShot(args.at(2));
    if (args.size() == 7 && args.at(1) == QLatin1String("disc"))
        return printDisc(args.at(2), QRect(args.at(3).toInt(), args.at(4).toInt(), args.at(5).toInt(),
                                           args.at(6).toInt()));
    if (args.size() == 2 && args.at(1) == QLatin1String("icon"))
        return checkWindowIcon();
    QTextStream(stderr) << "usage: probe script FILE | probe texts FILE | probe shot PNG | probe disc PNG X Y W H | probe icon\n";
    return 2;
}
