// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "quibbetaccessible.h"

#include "boxaccessible.h"
#include "dotaccessible.h"
#include "quibbet.h"

#include <QLabel>
#include <QMessageBox>

namespace {

QAccessibleInterface *makeInterface(const QString &, QObject *object)
{
    if (auto *window = qobject_cast<Quibbet *>(object))
        return new QuibbetAccessible(window);
    if (auto *box = qobject_cast<QMessageBox *>(object))
        return new BoxAccessible(box);
    return nullptr;
}

} // namespace

QuibbetAccessible::QuibbetAccessible(Quibbet *window)
    : QAccessibleWidget(window, QAccessible::Window)
    , dot(new DotAccessible(window))
    // The cache owns the dot's interface from here on, and gives it the id
    // that screen readers know it by.
    , dotId(QAccessible::registerAccessibleInterface(dot))
    // Not a QObject: the window carries the connections, and this ends them.
    , stepped(QObject::connect(window, &Quibbet::lineChanged, window, [this] { replaceDot(); }))
    , focusCame(QObject::connect(window, &Quibbet::focused, window, [this] { dotFocused(); }))
{
}

QuibbetAccessible::~QuibbetAccessible()
{
    QObject::disconnect(stepped);
    QObject::disconnect(focusCame);
    QAccessible::deleteAccessibleInterface(dotId);
}

void QuibbetAccessible::install()
{
    QAccessible::installFactory(makeInterface);
}

Quibbet *QuibbetAccessible::view() const
{
    return static_cast<Quibbet *>(widget());
}

void QuibbetAccessible::replaceDot()
{
    if (!QAccessible::isActive())
        return;
    // Each step puts a new dot in the scene, and readers meet a new object
    // for it: Qt 6.4 tells them of a changed name or description only by a
    // reference to the object, from which Orca reads nothing aloud, but it
    // presents every object that takes the focus, the dot's line with it.
    // The new one is registered first: the cache hands a freed id out
    // again, and a reader would take the new dot for the old one.
    const QAccessible::Id oldId = dotId;
    QAccessibleEvent gone(dot, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    dot = new DotAccessible(view());
    dotId = QAccessible::registerAccessibleInterface(dot);
    QAccessible::deleteAccessibleInterface(oldId);
    QAccessibleEvent made(dot, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&made);
    dotFocused();
}

void QuibbetAccessible::dotFocused()
{
    if (!QAccessible::isActive() || !view()->hasFocus())
        return;
    QAccessibleEvent event(dot, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

QAccessibleInterface *QuibbetAccessible::label() const
{
    return QAccessible::queryAccessibleInterface(view()->lineLabel());
}

int QuibbetAccessible::childCount() const
{
    return 2;
}

QAccessibleInterface *QuibbetAccessible::child(int index) const
{
    switch (index) {
    case 0:
        return label();
    case 1:
        return dot;
    default:
        return nullptr;
    }
}

int QuibbetAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (child == dot)
        return 1;
    if (child && child == label())
        return 0;
    return -1;
}

QAccessibleInterface *QuibbetAccessible::focusChild() const
{
    return widget()->hasFocus() ? dot : nullptr;
}

QAccessibleInterface *QuibbetAccessible::childAt(int x, int y) const
{
    // The dot lies above the text it speaks.
    if (dot->rect().contains(x, y))
        return dot;
    QAccessibleInterface *text = label();
    return text && text->rect().contains(x, y) ? text : nullptr;
}
