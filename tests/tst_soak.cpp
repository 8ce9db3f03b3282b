// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "scene.h"
#include "scripttexts.h"

#include <QGraphicsItem>
#include <QSignalSpy>
#include <QTest>

// A long game: 100 000 clicks through the scene, as its tick takes them.
class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void hundredThousandSteps();
};

void TestSoak::hundredThousandSteps()
{
    const QStringList texts = scriptTexts();
    QVERIFY(texts.size() > 2);
    const int cycle = int(texts.size()) - 1;

    Scene scene;
    QString shown;
    connect(&scene, &Scene::textChanged, &scene, [&shown](const QString &text) { shown = text; });
    scene.nextDot();

    for (int step = 1; step <= 100000; ++step) {
        const QList<QGraphicsItem *> items = scene.items();
        QCOMPARE(items.size(), 1);
        items.first()->setSelected(true);
        scene.advance(); // what the timer's tick does

        QCOMPARE(scene.items().size(), 1);
        QCOMPARE(scene.selectedItems().size(), 0);
        QCOMPARE(shown, texts.at(step % cycle));
        QCOMPARE(scene.isRepeated(), step >= cycle);
    }
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
