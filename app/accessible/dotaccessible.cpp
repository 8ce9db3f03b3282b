// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "dotaccessible.h"

#include "quibbet.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

DotAccessible::DotAccessible(Quibbet *window)
    : view(window)
{
}

bool DotAccessible::isValid() const
{
    return !view.isNull();
}

QObject *DotAccessible::object() const
{
    // Not a QObject of its own: the dot is a scene item.
    return nullptr;
}

QWindow *DotAccessible::window() const
{
    return view ? view->window()->windowHandle() : nullptr;
}

QAccessibleInterface *DotAccessible::parent() const
{
    return view ? QAccessible::queryAccessibleInterface(view.data()) : nullptr;
}

QAccessibleInterface *DotAccessible::child(int) const
{
    return nullptr;
}

int DotAccessible::childCount() const
{
    return 0;
}

int DotAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QAccessibleInterface *DotAccessible::childAt(int, int) const
{
    return nullptr;
}

QString DotAccessible::text(QAccessible::Text type) const
{
    // A button is named by what it says, and readers always speak a name:
    // a description they drop when it repeats the name or the player has
    // turned descriptions off. So the line is the name, and what the button
    // is comes after it, and stands in for a line with no words.
    const QString what = QCoreApplication::translate("DotAccessible", "紅點");
    switch (type) {
    case QAccessible::Name: {
        const QString line = view ? view->text() : QString();
        return line.trimmed().isEmpty() ? what : line;
    }
    case QAccessible::Description:
        return what;
    default:
        return QString();
    }
}

void DotAccessible::setText(QAccessible::Text, const QString &)
{
}

QRect DotAccessible::rect() const
{
    return view ? view->dotOnScreen() : QRect();
}

QAccessible::Role DotAccessible::role() const
{
    // A button is what screen readers offer to press.
    return QAccessible::Button;
}

QAccessible::State DotAccessible::state() const
{
    QAccessible::State state;
    state.invisible = !view || !view->isVisible();
    state.focusable = true;
    state.focused = view && view->hasFocus();
    return state;
}

void *DotAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList DotAccessible::actionNames() const
{
    return {pressAction()};
}

void DotAccessible::doAction(const QString &actionName)
{
    if (view && actionName == pressAction())
        view->pressDot();
}

QStringList DotAccessible::keyBindingsForAction(const QString &) const
{
    // Space and Return press it, but readers take a binding for a mnemonic
    // or a menu path, and Orca reads one of them out as a shortcut.
    return {};
}
