// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "quibbet.h"

#include "kaiface.h"
#include "scene.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {
constexpr QSize windowSize(640, 480);
} // namespace

Quibbet::Quibbet(QWidget *parent)
    : QGraphicsView(parent)
    , scene(new Scene(this))
{
    connect(scene, &Scene::textChanged, this, &Quibbet::setText);
    setScene(scene);
    // Centred on the origin, where the dot sits.
    setSceneRect(-300, -200, 600, 400);
    // A round dot, not a staircase, at every scale.
    setRenderHint(QPainter::Antialiasing);

    registerKaiSubstitutes();
    label = new QLabel(this);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("font-family: 標楷體; font-size: 20px;"));
    // The label spans the whole width over the view; a dot seen through it
    // must still take the click.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Two parts of space above the text to one below puts it under the dot.
    auto *layout = new QVBoxLayout(this);
    layout->addStretch(2);
    layout->addWidget(label);
    layout->addStretch(1);

    setWindowTitle(QStringLiteral("Ostra Quibbet"));
    setFixedSize(windowSize);

    scene->nextDot();
}

void Quibbet::setText(const QString &text)
{
    label->setText(text);
}

void Quibbet::closeEvent(QCloseEvent *event)
{
    if (scene->isRepeated()) {
        QMessageBox::information(this, tr("I win!"), tr("哈哈，果然說重覆的話你就會把我關掉~~"),
                                 QMessageBox::Ok, QMessageBox::NoButton);
    }
    QGraphicsView::closeEvent(event);
}
