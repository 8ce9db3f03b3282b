// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "quibbet.h"

#include "kaiface.h"
#if defined(Q_OS_WASM)
#include "browserline.h"
#endif
#include "scene.h"

#include <QCloseEvent>
#include <QGraphicsItem>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#if defined(Q_OS_WASM)
#include <QPixmap>
#endif
#include <QVBoxLayout>
#include <QWindow>

namespace {
constexpr QSize windowSize(640, 480);
// The focus ring: a thin grey circle clear of the dot's rim, so it reads as
// a mark around the dot and not as part of it, even around the pinpoint.
constexpr qreal ringGap = 4;
constexpr qreal ringWidth = 2;
const QColor ringColour(0x55, 0x55, 0x55);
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
    // The original's style sheet, with its Windows face; another language's face
    // in quotes, for its name has spaces.
    const QString family = labelFamily();
    label->setStyleSheet(QStringLiteral("font-family: %1; font-size: 20px;")
                             .arg(family.contains(u' ') ? u'"' + family + u'"' : family));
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
    // The dot is the only thing to press: it has the keyboard from the start.
    setFocusPolicy(Qt::StrongFocus);
    setFocus(Qt::OtherFocusReason);
#if defined(Q_OS_WASM)
    // The page's Qt draws the frame itself, with a maximise button for any
    // window that asks for one; this one's size is fixed, and the page's
    // screen is just its size, so there is nothing to maximise to. Close only.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
#endif

    scene->nextDot();
}

void Quibbet::setText(const QString &text)
{
    // Each step ends here: the label announces its new name itself.
    line = text;
    bool drawnByPage = false;
#if defined(Q_OS_WASM)
    // A line with characters the page's Kai faces lack is the browser's to
    // draw; the label shows its picture where Qt's text would be. The label
    // takes its width from the layout, before the window's first show too.
    if (BrowserLine::needed(label, text)) {
        layout()->activate();
        const QPixmap drawn = BrowserLine::drawn(label, text);
        drawnByPage = !drawn.isNull();
        if (drawnByPage)
            label->setPixmap(drawn);
    }
#endif
    if (!drawnByPage)
        label->setText(text);
    emit lineChanged(text);
    // The scene repaints only the dot's old and new boxes; the ring lies
    // outside both.
    if (hasFocus())
        viewport()->update();
}

QString Quibbet::text() const
{
    return line;
}

QLabel *Quibbet::lineLabel() const
{
    return label;
}

QRect Quibbet::dotOnScreen() const
{
    const QGraphicsItem *item = scene->dot();
    if (!item)
        return QRect();
    const QRect inViewport = mapFromScene(item->sceneBoundingRect()).boundingRect();
    return QRect(viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
}

void Quibbet::pressDot()
{
    scene->pressDot();
}

void Quibbet::keyPressEvent(QKeyEvent *event)
{
    // One press of Space or Return is one click; a held key does not play on.
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (!event->isAutoRepeat())
                pressDot();
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QGraphicsView::keyPressEvent(event);
}

void Quibbet::focusInEvent(QFocusEvent *event)
{
    QGraphicsView::focusInEvent(event);
    viewport()->update();
    // Qt tells screen readers of the window's focus after this handler; told
    // after that, a reader lands on the dot.
    QMetaObject::invokeMethod(this, &Quibbet::focused, Qt::QueuedConnection);
}

void Quibbet::focusOutEvent(QFocusEvent *event)
{
    QGraphicsView::focusOutEvent(event);
    viewport()->update();
}

void Quibbet::drawForeground(QPainter *painter, const QRectF &rect)
{
    QGraphicsView::drawForeground(painter, rect);
#if defined(Q_OS_WASM)
    // On the page the keyboard's focus is on the page's own button over the
    // dot, which rings itself; a second ring drawn here would only blur it.
    return;
#endif
    const QGraphicsItem *item = scene->dot();
    if (!item || !hasFocus())
        return;
    const QRectF box = item->sceneBoundingRect();
    const qreal radius = qMax(box.width(), box.height()) / 2 + ringGap + ringWidth / 2;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(ringColour, ringWidth));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(box.center(), radius, radius);
    painter->restore();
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

void Quibbet::moveEvent(QMoveEvent *event)
{
    QGraphicsView::moveEvent(event);
    emit dotMoved();
}

void Quibbet::closeEvent(QCloseEvent *event)
{
    if (scene->isRepeated() && !verdictGiven && !declareVictory()) {
        event->ignore();
        return;
    }
    QGraphicsView::closeEvent(event);
}

bool Quibbet::declareVictory()
{
    // The title is the same in every language.
    const QString title = QStringLiteral("I win!");
    const QString text = tr("哈哈，果然說重覆的話你就會把我關掉~~");
#if defined(Q_OS_WASM)
    // A browser tab has no nested event loop to run a modal box in (Qt 6.4
    // would need asyncify for one): the box opens on its own over the window,
    // which closes with it, and the game ends, as the last window closes.
    // Until then the page shows the game behind the box, not Qt's empty grey
    // screen.
    auto *box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, [this] {
        emit boxClosed();
        verdictGiven = true;
        close();
    });
    box->open();
    emit boxOpened(box);
    return false;
#else
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, this);
    // Japanese and Korean share Han characters with Chinese but draw them
    // their own way, and Qt falls back for them by script, not language: the
    // box's text in the line's face, so that none comes out in Chinese forms.
    if (QLocale().language() == QLocale::Japanese || QLocale().language() == QLocale::Korean) {
        QFont font = box.font();
        font.setFamily(labelFamily());
        box.setFont(font);
    }
    box.exec();
    return true;
#endif
}
