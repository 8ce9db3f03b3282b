// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "dotinfosource.h"

#include <QGraphicsScene>
#include <QRandomGenerator>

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

    // Starts or stops the 10 ms poll for a click. It runs from the start; a
    // view stops it while nobody can see the dot, so the game sleeps.
    void setPolling(bool polling);

public slots:
    // Deliberately hides QGraphicsScene::advance: the timer polls the
    // selection here instead of the scene handling mouse events itself.
    void advance();

signals:
    void textChanged(const QString &text);

private:
    QTimer *timer;
    DotInfoSource source;
    // Fixed seed: the dodging dot jumps to the same places on every run.
    QRandomGenerator random{1};

public:
    // Presses the dot without a pointer: selects it as a click does, so the
    // next tick moves on exactly as it would for a click.
    void pressDot();
};
