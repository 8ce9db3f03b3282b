// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QGraphicsView>

class DotInfoSource;
class QLabel;
class Scene;

// The game window: a view onto the play field with the dot's words laid over
// it, and the verdict when the player closes it.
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
    // Presses the dot as a click does, for a keyboard or a screen reader.
    void pressDot();

public slots:
    void setText(const QString &text);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;
#if defined(Q_OS_WASM)
    // The page's button over the dot follows the window when it moves.
    void moveEvent(QMoveEvent *event) override;
#endif

private:
    void build();
    QGraphicsItem *dot() const;

    Scene *scene;
    QLabel *label;
    // The line the dot speaks, also where the label shows it as a picture.
    QString line;
    bool watchingExposure = false;
#if defined(Q_OS_WASM)
    // The web's closing box has been answered: the window may close.
    bool verdictGiven = false;
#endif
};
