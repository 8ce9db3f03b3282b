// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "discfaults.h"
#include "discicon.h"

#include <QIcon>
#include <QPixmap>
#include <QTest>

class TestDiscIcon : public QObject
{
    Q_OBJECT

private slots:
    void everyPixmapIsTheDiscOnClear_data();
    void everyPixmapIsTheDiscOnClear();
};

void TestDiscIcon::everyPixmapIsTheDiscOnClear_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QIcon::Mode>("mode");
    QTest::addColumn<QIcon::State>("state");

    const QList<QPair<const char *, QIcon::Mode>> modes{
        {"normal", QIcon::Normal}, {"disabled", QIcon::Disabled},
        {"active", QIcon::Active}, {"selected", QIcon::Selected}};
    QList<int> sizes;
    for (const QSize &size : DiscIcon().availableSizes(QIcon::Normal, QIcon::Off))
        sizes.append(size.width());
    // And sizes nobody is handed, as a toolkit may still ask for them.
    sizes << 22 << 100;
    for (const int size : sizes) {
        for (const qreal scale : {1.0, 2.0}) {
            for (const auto &[name, mode] : modes) {
                for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
                    QTest::addRow("%d@%gx %s %s", size, scale, name, state == QIcon::On ? "on" : "off")
                        << size << scale << mode << state;
                }
            }
        }
    }
}

// Whatever way a toolkit asks, the icon is the disc and nothing else: the
// ground around it clear, the pixels the same as the installed files have.
void TestDiscIcon::everyPixmapIsTheDiscOnClear()
{
    QFETCH(int, size);
    QFETCH(qreal, scale);
    QFETCH(QIcon::Mode, mode);
    QFETCH(QIcon::State, state);

    const QPixmap pixmap = DiscIcon::icon().pixmap(QSize(size, size), scale, mode, state);
    QCOMPARE(pixmap.devicePixelRatio(), scale);
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const int device = qRound(size * scale);
    QCOMPARE(image.size(), QSize(device, device));
    image.setDevicePixelRatio(1);
    QString first;
    const int faults = discFaults(image, &first);
    QVERIFY2(faults == 0, qPrintable(QStringLiteral("%1 faulty pixels, first %2").arg(faults).arg(first)));
    QCOMPARE(image, DiscIcon::image(device));
}

QTEST_MAIN(TestDiscIcon)
#include "tst_discicon.moc"
