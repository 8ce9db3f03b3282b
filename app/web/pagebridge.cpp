// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "pagebridge.h"

#include "quibbet.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>

#include <emscripten.h>
#include <emscripten/bind.h>

namespace {

QPointer<Quibbet> game;
QPointer<QMessageBox> openBox;

// A page without access.js hears nothing.
EM_JS(void, pageLine, (const char *text), {
    if (typeof QuibbetAccess === "object")
        QuibbetAccess.line(UTF8ToString(text));
});

EM_JS(void, pageDot, (int x, int y, int width, int height, int frameX, int frameY, int frameWidth, int frameHeight,
                      int title, int screenWidth, int screenHeight), {
    if (typeof QuibbetAccess === "object")
        QuibbetAccess.dot({ x, y, width, height }, { x: frameX, y: frameY, width: frameWidth, height: frameHeight },
                          title, { width: screenWidth, height: screenHeight });
});

EM_JS(void, pageBox, (const char *title, const char *text, const char *ok, int x, int y, int width, int height,
                      int screenWidth, int screenHeight), {
    if (typeof QuibbetAccess === "object")
        QuibbetAccess.box(UTF8ToString(title), UTF8ToString(text), UTF8ToString(ok), { x, y, width, height },
                          { width: screenWidth, height: screenHeight });
});

EM_JS(void, pageBoxClosed, (), {
    if (typeof QuibbetAccess === "object")
        QuibbetAccess.boxClosed();
});

// The page shows its game-over state, with a new game to start.
// The window is on: the page lets go of its picture of it.
EM_JS(void, pageShown, (), {
    if (typeof quibbetShown === "function")
        quibbetShown();
});

EM_JS(void, pageOver, (), {
    if (typeof quibbetOver === "function")
        quibbetOver();
});

// A rectangle on the widget's screen, from the screen's own corner.
QRect onScreen(const QRect &global, const QWidget *widget)
{
    return global.translated(-widget->screen()->geometry().topLeft());
}

void showLine(const QString &text)
{
    pageLine(text.toUtf8().constData());
}

// Where the window draws its dot now, in the coordinates of Qt's screen,
// which is the page's canvas, and the window's frame around it.
void showDot(const Quibbet *window)
{
    const QRect dot = window->dotOnScreen();
    if (dot.isNull() || !window->screen())
        return;
    const QRect place = onScreen(dot, window);
    const QRect frame = onScreen(window->frameGeometry(), window);
    const int title = window->geometry().top() - window->frameGeometry().top();
    const QSize screen = window->screen()->geometry().size();
    pageDot(place.x(), place.y(), place.width(), place.height(), frame.x(), frame.y(), frame.width(), frame.height(),
            title, screen.width(), screen.height());
}

// The closing box, open over the window; the page answers it through its OK.
void showBox(QMessageBox *box)
{
    openBox = box;
    const QAbstractButton *ok = box->button(QMessageBox::Ok);
    if (!ok || !box->screen())
        return;
    const QRect place = onScreen(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()), box);
    const QSize screen = box->screen()->geometry().size();
    // The button's text without its mnemonic's ampersand.
    const QString okText = QString(ok->text()).remove(QLatin1Char('&'));
    pageBox(box->windowTitle().toUtf8().constData(), box->text().toUtf8().constData(), okText.toUtf8().constData(),
            place.x(), place.y(), place.width(), place.height(), screen.width(), screen.height());
}

void hideBox()
{
    openBox = nullptr;
    pageBoxClosed();
}

void pressDot()
{
    if (game)
        game->pressDot();
}

void answerBox()
{
    if (!openBox)
        return;
    // Exactly what a click on the box's own OK does.
    if (QAbstractButton *ok = openBox->button(QMessageBox::Ok))
        ok->click();
}

// Qt draws the window's frame on the page and takes presses on its close
// button from a mouse only; the page hands a finger's tap there to this.
void closeWindow()
{
    if (game)
        game->close();
}

} // namespace

EMSCRIPTEN_BINDINGS(quibbet_page)
{
    emscripten::function("quibbetPress", &pressDot);
    emscripten::function("quibbetAnswer", &answerBox);
    emscripten::function("quibbetClose", &closeWindow);
}

namespace PageBridge {

void attach(Quibbet *window)
{
    game = window;
    // The page's canvas is the screen, sized to the window with its frame:
    // the frame sits in its middle.
    window->move(window->pos() + window->screen()->availableGeometry().center() - window->frameGeometry().center());
    QObject::connect(window, &Quibbet::lineChanged, window, [window](const QString &text) {
        showLine(text);
        showDot(window);
    });
    QObject::connect(window, &Quibbet::dotMoved, window, [window] { showDot(window); });
    QObject::connect(window, &Quibbet::boxOpened, window, &showBox);
    QObject::connect(window, &Quibbet::boxClosed, window, &hideBox);
    // Once the last window has closed the page says the game is over.
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [] { pageOver(); });
    showLine(window->text());
    showDot(window);
    pageShown();
}

} // namespace PageBridge
