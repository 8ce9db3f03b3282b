// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>

class Quibbet;

// The red dot as assistive technology sees it: a button named by the line
// it speaks and described as the red dot in the game's language, whose
// extents are the dot's box on screen, wherever the script has put it and
// however small. Pressing it is a click.
class DotAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    explicit DotAccessible(Quibbet *window);

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QPointer<Quibbet> view;
};
