// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "scene.h"

#include <QBrush>
#include <QColor>
#include <QGraphicsEllipseItem>
#include <QPen>
#include <QTimer>

namespace {
const QString builtInScript = QStringLiteral(":/data.xml");
constexpr int pollIntervalMs = 10;
constexpr qreal dotSize = 50;
constexpr qreal pinpointSize = 5;
// The dodging dot's top-left corner lands in -150 ... 149 on each axis.
constexpr quint32 dodgeSpan = 300;
constexpr int dodgeOffset = 150;

DotInfoSource loaded(const QString &scriptPath)
{
    DotInfoSource source;
    source.load(scriptPath);
    return source;
}
} // namespace

Scene::Scene(QObject *parent)
    : Scene(builtInScript, parent)
{
}

Scene::Scene(const QString &scriptPath, QObject *parent)
    : Scene(loaded(scriptPath), parent)
{
}

Scene::Scene(const DotInfoSource &script, QObject *parent)
    : QGraphicsScene(parent)
    , timer(new QTimer(this))
    , source(script)
{
    // The timer runs only while a press waits to be taken: waiting for a
    // click costs no wakeup at all. One shot a press; the tick that takes
    // it leaves a new, unselected dot.
    timer->setSingleShot(true);
    // To the millisecond: a coarse timer could land after the mark.
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, &Scene::advance);
    connect(this, &QGraphicsScene::selectionChanged, this, &Scene::pressWaiting);
    clock.start();

    // The view sets the rectangle it shows; this one only gives the scene a
    // fixed extent so it does not grow with the items.
    setSceneRect(0, 0, 600, 400);
}

void Scene::nextDot()
{
    clear();

    const DotInfo entry = source.next();
    const QColor red(QStringLiteral("red"));
    const QPen pen(red);
    const QBrush brush(red, Qt::SolidPattern);

    QRectF box(-dotSize / 2, -dotSize / 2, dotSize, dotSize);
    switch (entry.dotType) {
    case DotInfo::Pinpoint:
        box = QRectF(-pinpointSize / 2, -pinpointSize / 2, pinpointSize, pinpointSize);
        break;
    case DotInfo::Dodging: {
        // The first draw places the dot vertically, the second horizontally.
        const quint32 r1 = random.generate();
        const quint32 r2 = random.generate();
        box.moveTo(int(r2 % dodgeSpan) - dodgeOffset, int(r1 % dodgeSpan) - dodgeOffset);
        break;
    }
    default:
        break;
    }

    QGraphicsEllipseItem *item = addEllipse(box, pen, brush);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);

    emit textChanged(entry.text);
}

void Scene::advance()
{
    if (!selectedItems().isEmpty())
        nextDot();
}

void Scene::pressWaiting()
{
    // Another change within the same tick is taken by that tick: at most
    // one step a tick, however fast the presses come. A dot unselected (or
    // removed by the step itself) leaves nothing to take.
    if (!polling || timer->isActive() || selectedItems().isEmpty())
        return;
    const int sinceTick = int(clock.elapsed() % pollIntervalMs);
    timer->start(pollIntervalMs - sinceTick);
}

void Scene::setPolling(bool allowed)
{
    polling = allowed;
    if (!polling)
        timer->stop();
    else
        pressWaiting();
}

bool Scene::isRepeated() const
{
    return source.isRepeated();
}

QGraphicsItem *Scene::dot() const
{
    // The field holds nothing but the dot.
    const QList<QGraphicsItem *> all = items();
    return all.isEmpty() ? nullptr : all.first();
}

void Scene::pressDot()
{
    // Its next tick takes it, the same way it takes a click.
    if (QGraphicsItem *item = dot())
        item->setSelected(true);
}
