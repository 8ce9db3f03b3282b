// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "scene.h"

#include <QBrush>
#include <QGraphicsEllipseItem>
#include <QPen>
#include <QSignalSpy>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

namespace {

QString fixture(const char *name)
{
    return QStringLiteral(FIXTURES_DIR "/") + QLatin1String(name);
}

// Long enough for several 10 ms ticks.
constexpr int severalTicksMs = 80;

QGraphicsEllipseItem *onlyDot(const Scene &scene)
{
    const QList<QGraphicsItem *> items = scene.items();
    if (items.size() != 1)
        return nullptr;
    return qgraphicsitem_cast<QGraphicsEllipseItem *>(items.first());
}

QList<QRectF> dodgingRects(int count)
{
    Scene scene(fixture("dodging.xml"), nullptr);
    QList<QRectF> rects;
    for (int i = 0; i < count; ++i) {
        scene.nextDot();
        rects.append(onlyDot(scene)->rect());
    }
    return rects;
}

} // namespace

class TestScene : public QObject
{
    Q_OBJECT

private slots:
    void emptyUntilFirstDot();
    void dotPerKind();
    void oneStepPerSelection();
    void pressesWithinOneTick();
    void pressHeldWhileNotPolling();
    void dodgingIsRepeatableAndInRange();
    void repeatedFollowsTheScript();
    void pressIsOneStep();
};

void TestScene::emptyUntilFirstDot()
{
    Scene scene(fixture("kinds.xml"), nullptr);
    QSignalSpy texts(&scene, &Scene::textChanged);
    QVERIFY(scene.items().isEmpty());
    QTest::qWait(severalTicksMs);
    QVERIFY(scene.items().isEmpty());
    QCOMPARE(texts.count(), 0);
}

void TestScene::dotPerKind()
{
    struct Expected {
        QString text;
        QRectF rect; // a null rect: dodging, checked for size only
    };
    const QRectF centred(-25, -25, 50, 50);
    const QList<Expected> expected{
        {"centred", centred},
        {"pinpoint", QRectF(-2.5, -2.5, 5, 5)},
        {"dodging", QRectF()},
        {"unknown kind", centred},
        {"negative kind", centred},
    };

    Scene scene(fixture("kinds.xml"), nullptr);
    QSignalSpy texts(&scene, &Scene::textChanged);
    for (const Expected &step : expected) {
        scene.nextDot();
        QCOMPARE(texts.count(), 1);
        QCOMPARE(texts.takeFirst().at(0).toString(), step.text);

        QGraphicsEllipseItem *dot = onlyDot(scene);
        QVERIFY2(dot, "the scene must hold exactly one ellipse");
        QCOMPARE(dot->flags(), QGraphicsItem::ItemIsSelectable);
        QVERIFY(!dot->isSelected());
        QCOMPARE(dot->pen().color(), QColor(Qt::red));
        QCOMPARE(dot->brush().color(), QColor(Qt::red));
        QCOMPARE(dot->brush().style(), Qt::SolidPattern);
        if (step.rect.isNull())
            QCOMPARE(dot->rect().size(), QSizeF(50, 50));
        else
            QCOMPARE(dot->rect(), step.rect);
    }
}

void TestScene::oneStepPerSelection()
{
    Scene scene(fixture("kinds.xml"), nullptr);
    scene.nextDot();
    QSignalSpy texts(&scene, &Scene::textChanged);
    const auto *tick = scene.findChild<QTimer *>();
    QVERIFY(tick);

    // Waiting for a click, nothing runs.
    QTest::qWait(severalTicksMs);
    QCOMPARE(texts.count(), 0);
    QVERIFY(!tick->isActive());

    // A selection made by code is taken at the next tick on the 10 ms grid.
    onlyDot(scene)->setSelected(true);
    QVERIFY(tick->isActive());
    QVERIFY(tick->remainingTime() <= 10);
    QTRY_COMPARE(texts.count(), 1);
    QCOMPARE(texts.at(0).at(0).toString(), QStringLiteral("pinpoint"));
    // The new dot starts unselected, so the game waits for the next click,
    // and the tick that moved on left the timer stopped.
    QVERIFY(scene.selectedItems().isEmpty());
    QVERIFY(!tick->isActive());
    QTest::qWait(severalTicksMs);
    QCOMPARE(texts.count(), 1);
    QCOMPARE(scene.items().size(), 1);
}

void TestScene::pressesWithinOneTick()
{
    Scene scene(fixture("kinds.xml"), nullptr);
    scene.nextDot();
    QSignalSpy texts(&scene, &Scene::textChanged);
    const auto *tick = scene.findChild<QTimer *>();

    // Pressed, let go and pressed again before the tick: one step.
    QGraphicsItem *dot = onlyDot(scene);
    dot->setSelected(true);
    const int due = tick->remainingTime();
    dot->setSelected(false);
    dot->setSelected(true);
    QVERIFY(tick->remainingTime() <= due);
    QTRY_COMPARE(texts.count(), 1);
    QTest::qWait(severalTicksMs);
    QCOMPARE(texts.count(), 1);

    // Pressed and let go before the tick: that tick finds nothing, takes
    // nothing and stops the timer.
    onlyDot(scene)->setSelected(true);
    onlyDot(scene)->setSelected(false);
    QTRY_VERIFY(!tick->isActive());
    QCOMPARE(texts.count(), 1);
}

void TestScene::pressHeldWhileNotPolling()
{
    Scene scene(fixture("kinds.xml"), nullptr);
    scene.nextDot();
    QSignalSpy texts(&scene, &Scene::textChanged);
    const auto *tick = scene.findChild<QTimer *>();

    scene.setPolling(false);
    onlyDot(scene)->setSelected(true);
    QTest::qWait(severalTicksMs);
    QCOMPARE(texts.count(), 0);
    QVERIFY(!tick->isActive());

    // Allowed again, the waiting press is taken at the next tick.
    scene.setPolling(true);
    QTRY_COMPARE(texts.count(), 1);
    QVERIFY(!tick->isActive());
}

void TestScene::dodgingIsRepeatableAndInRange()
{
    const QList<QRectF> first = dodgingRects(8);
    QCOMPARE(dodgingRects(8), first);

    for (const QRectF &rect : first) {
        QCOMPARE(rect.size(), QSizeF(50, 50));
        QVERIFY2(rect.x() >= -150 && rect.x() <= 149 && rect.y() >= -150 && rect.y() <= 149,
                 qPrintable(QStringLiteral("corner at %1, %2").arg(rect.x()).arg(rect.y())));
        QCOMPARE(rect.x(), qRound(rect.x()));
        QCOMPARE(rect.y(), qRound(rect.y()));
    }
    // Each dodge draws its own place.
    for (int i = 1; i < first.size(); ++i)
        QVERIFY(!first.mid(0, i).contains(first.at(i)));

    // From the seeded generator: the first draw gives the row, the second the column.
    QRandomGenerator random(1);
    for (const QRectF &rect : first) {
        const quint32 vertical = random.generate();
        const quint32 horizontal = random.generate();
        QCOMPARE(rect.topLeft(), QPointF(int(horizontal % 300) - 150, int(vertical % 300) - 150));
    }
}

void TestScene::repeatedFollowsTheScript()
{
    Scene scene(fixture("kinds.xml"), nullptr);
    for (int step = 0; step < 5; ++step) {
        QVERIFY(!scene.isRepeated());
        scene.nextDot();
    }
    QVERIFY(!scene.isRepeated());
    scene.nextDot();
    QVERIFY(scene.isRepeated());
}

void TestScene::pressIsOneStep()
{
    Scene scene(fixture("kinds.xml"), nullptr);
    QSignalSpy texts(&scene, &Scene::textChanged);
    // Nothing to press before the first dot.
    scene.pressDot();
    QTest::qWait(severalTicksMs);
    QCOMPARE(texts.count(), 0);

    scene.nextDot();
    // Pressed twice before the poll comes round: still one step, as a
    // double click on the dot is.
    scene.pressDot();
    scene.pressDot();
    QTRY_COMPARE(texts.count(), 2);
    QCOMPARE(texts.at(1).at(0).toString(), QStringLiteral("pinpoint"));
    QTest::qWait(severalTicksMs);
    QCOMPARE(texts.count(), 2);

    // The pinpoint and the dodge are pressed where they are, however small or far.
    scene.pressDot();
    QTRY_COMPARE(texts.count(), 3);
    QCOMPARE(texts.at(2).at(0).toString(), QStringLiteral("dodging"));
    scene.pressDot();
    QTRY_COMPARE(texts.count(), 4);
    QCOMPARE(texts.at(3).at(0).toString(), QStringLiteral("unknown kind"));
}

QTEST_MAIN(TestScene)
#include "tst_scene.moc"
