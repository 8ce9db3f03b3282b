// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "scene.h"

#include "tick.h"

#include <QBrush>
#include <QColor>
#include <QGraphicsEllipseItem>
#include <QPen>
#include <QTimer>

namespace {
const QString builtInScript = QStringLiteral(":/data.xml");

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

    const QRectF box = place.next(entry.dotType);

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
    timer->start(Tick::untilNext(clock.elapsed()));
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
