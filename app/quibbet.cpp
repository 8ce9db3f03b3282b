// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "quibbet.h"

#include "kaiface.h"
#if QT_CONFIG(accessibility)
#include "quibbetaccessible.h"
#endif
#include "scene.h"

#include <QCloseEvent>
#include <QGraphicsItem>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>
#include <QWindow>

namespace {
constexpr QSize windowSize(640, 480);
} // namespace

Quibbet::Quibbet(QWidget *parent)
    : QGraphicsView(parent)
    , scene(new Scene(this))
{
    build();
}

Quibbet::Quibbet(const DotInfoSource &script, QWidget *parent)
    : QGraphicsView(parent)
    , scene(new Scene(script, this))
{
    build();
}

void Quibbet::build()
{
    connect(scene, &Scene::textChanged, this, &Quibbet::setText);
    setScene(scene);
    // Centred on the origin, where the dot sits.
    setSceneRect(-300, -200, 600, 400);
    // A round dot, not a staircase, at every scale.
    setRenderHint(QPainter::Antialiasing);
#if defined(Q_OS_WASM)
    // A phone shows the page at a fractional scale, where repainting only
    // the dot's old place leaves a line of its edge behind.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
#endif

    registerKaiSubstitutes();
    label = new QLabel(this);
    label->setAlignment(Qt::AlignCenter);
    // A script's words are shown as written, whoever wrote them: "<b>" is
    // three characters, not bold, and "<img src=...>" loads nothing. No
    // built-in line looks like markup, so they show as they always have.
    label->setTextFormat(Qt::PlainText);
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
    // Each step ends here: the label announces its new name itself.
    label->setText(text);
#if QT_CONFIG(accessibility)
    QuibbetAccessible::dotMoved(this);
#endif
}

QRect Quibbet::dotOnScreen() const
{
    const QList<QGraphicsItem *> items = scene->items();
    if (items.isEmpty())
        return QRect();
    const QRect inViewport = mapFromScene(items.first()->sceneBoundingRect()).boundingRect();
    return QRect(viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
}

void Quibbet::showEvent(QShowEvent *event)
{
    // The native window exists from the first show on; its expose events say
    // whether anyone can see the dot.
    if (QWindow *window = windowHandle(); window && !watchingExposure) {
        window->installEventFilter(this);
        watchingExposure = true;
    }
    QGraphicsView::showEvent(event);
}

bool Quibbet::eventFilter(QObject *watched, QEvent *event)
{
    // Minimised, on another workspace or otherwise unmapped, the window can
    // take no click, so the scene takes no press; it may again with the
    // expose that comes before any click can.
    if (event->type() == QEvent::Expose && watched == windowHandle())
        scene->setPolling(windowHandle()->isExposed());
    return QGraphicsView::eventFilter(watched, event);
}

void Quibbet::closeEvent(QCloseEvent *event)
{
#if defined(Q_OS_WASM)
    if (verdictGiven) {
        QGraphicsView::closeEvent(event);
        return;
    }
#endif
    if (scene->isRepeated()) {
        // The title is the same in every language.
        const QString title = QStringLiteral("I win!");
        const QString text = tr("哈哈，果然說重覆的話你就會把我關掉~~");
#if defined(Q_OS_WASM)
        // A browser tab has no nested event loop to run a modal box in (Qt
        // 6.4 would need asyncify for one): the box opens on its own over the
        // window, which closes with it, and the game ends, as the last window
        // closes. Until then the page shows the game behind the box, not Qt's
        // empty grey screen.
        auto *box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok);
        box->setAttribute(Qt::WA_DeleteOnClose);
        connect(box, &QMessageBox::finished, this, [this] {
            verdictGiven = true;
            close();
        });
        box->open();
        event->ignore();
        return;
#else
        QMessageBox::information(this, title, text, QMessageBox::Ok, QMessageBox::NoButton);
#endif
    }
    QGraphicsView::closeEvent(event);
}
