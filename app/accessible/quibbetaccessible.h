// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>
#include <QMetaObject>

class DotAccessible;
class Quibbet;

// What assistive technology finds in the game window: the line of text the
// dot speaks and the dot itself, in place of the view's unnamed viewport and
// scroll bars. Qt makes one when a screen reader first asks, through the
// factory installed by install(); until then it costs nothing. From then on
// it listens to the window, and tells readers of each new dot.
class QuibbetAccessible : public QAccessibleWidget
{
public:
    explicit QuibbetAccessible(Quibbet *window);
    ~QuibbetAccessible() override;

    static void install();

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

private:
    Quibbet *view() const;
    QAccessibleInterface *label() const;
    // Tells listeners that a new dot has taken the old one's place, if any
    // are listening.
    void replaceDot();
    // Tells listeners that the dot has the keyboard focus, if it still has.
    void dotFocused();

    DotAccessible *dot;
    QAccessible::Id dotId;
    QMetaObject::Connection stepped;
    QMetaObject::Connection focusCame;
};
