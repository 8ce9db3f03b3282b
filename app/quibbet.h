// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QGraphicsView>

class DotInfoSource;
class QLabel;
class QMessageBox;
class Scene;

// The game window: a view onto the play field with the dot's words laid over
// it, and the verdict when the player closes it. It tells what happens by its
// signals; the screen readers' interfaces and the page listen to them.
class Quibbet : public QGraphicsView
{
    Q_OBJECT

public:
    // Plays the script built into the program.
    explicit Quibbet(QWidget *parent = nullptr);
    // Plays a script already loaded: a player's own.
    explicit Quibbet(const DotInfoSource &script, QWidget *parent = nullptr);

    // Where the dot is drawn, in screen coordinates.
    QRect dotOnScreen() const;
    // The line the dot speaks now.
    QString text() const;
    // What shows the line: screen readers read it as the window's text.
    QLabel *lineLabel() const;
    // Presses the dot as a click does, for a keyboard, a screen reader or the page.
    void pressDot();

public slots:
    void setText(const QString &text);

signals:
    // A step: the line now shown, spoken by a new dot.
    void lineChanged(const QString &text);
    // The dot is somewhere else on screen without a step: the window moved.
    void dotMoved();
    // The keyboard has come to the dot. Sent once Qt has told screen readers
    // of the window's own focus, which it does after the window has it.
    void focused();
    // The box that ends the game, open without blocking (on the page), and
    // then answered.
    void boxOpened(QMessageBox *box);
    void boxClosed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    void build();
    // Shows the box that declares the dot's victory; false while it is still
    // to be answered, and the window must stay open until then.
    bool declareVictory();

    Scene *scene;
    QLabel *label;
    bool watchingExposure = false;
    // The box has been answered: the window may close.
    bool verdictGiven = false;
};
