// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "dotaccessible.h"

#include "quibbet.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

// Answers accessibility queries about the dot, a graphic with no children, by asking the window
// afresh each time, so no position or visibility is cached here. The window is held through a
// guarded pointer: once it is destroyed, isValid() turns false and the answers that need it become
// null, an empty rectangle or invisible.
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
    // Goes through the top-level widget, since a nested one usually has no native handle; null
    // until that handle is created.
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
    // Needs no window, so the name outlives it; other kinds of text are empty.
    if (type == QAccessible::Name)
        return QCoreApplication::translate("DotAccessible", "紅點");
    return QString();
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
    return QAccessible::Graphic;
}

QAccessible::State DotAccessible::state() const
{
    QAccessible::State state;
    // The null test must come first: it short-circuits before isVisible() is called.
    state.invisible = !view || !view->isVisible();
    return state;
}
