// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "dotinfosource.h"
#include "dotplace.h"

#include <QElapsedTimer>
#include <QGraphicsScene>

class QGraphicsItem;
class QTimer;

// The play field: one red dot, moved on by one script entry each time the
// player has selected it with a click.
class Scene : public QGraphicsScene
{
    Q_OBJECT

public:
    // Plays the script built into the program.
    explicit Scene(QObject *parent = nullptr);
    // Plays the script at scriptPath instead: for tests and benchmarks.
    Scene(const QString &scriptPath, QObject *parent);
    // Plays a script already loaded: a player's own.
    Scene(const DotInfoSource &script, QObject *parent);

    // Replaces the dot with the one for the next script entry and announces
    // that entry's text.
    void nextDot();
    bool isRepeated() const;
    // The dot the player sees now, if any.
    QGraphicsItem *dot() const;

    // Lets the scene take presses, or not: a view says no while nobody can
    // see the dot, and a press made then waits until it says yes again.
    void setPolling(bool allowed);

    // Presses the dot without a pointer: selects it as a click does, so the
    // next tick moves on exactly as it would for a click.
    void pressDot();

public slots:
    // Deliberately hides QGraphicsScene::advance: the tick takes the
    // selection here instead of the scene handling mouse events itself.
    void advance();

signals:
    void textChanged(const QString &text);

private:
    // A selection has changed: the next tick on the 10 ms grid takes it.
    void pressWaiting();

    QTimer *timer;
    // The ticks keep one grid from the scene's start, so a press is taken
    // at the next 10 ms mark, as if the timer ran all the time.
    QElapsedTimer clock;
    bool polling = true;
    DotInfoSource source;
    DotPlace place;
};
