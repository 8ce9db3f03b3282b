// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "quibbetaccessible.h"

#include "dotaccessible.h"
#include "quibbet.h"

#include <QLabel>

namespace {

QAccessibleInterface *makeInterface(const QString &, QObject *object)
{
    if (auto *window = qobject_cast<Quibbet *>(object))
        return new QuibbetAccessible(window);
    return nullptr;
}

} // namespace

QuibbetAccessible::QuibbetAccessible(Quibbet *window)
    : QAccessibleWidget(window, QAccessible::Window)
    , dot(new DotAccessible(window))
    // The cache owns the dot's interface from here on, and gives it the id
    // that screen readers know it by.
    , dotId(QAccessible::registerAccessibleInterface(dot))
{
}

QuibbetAccessible::~QuibbetAccessible()
{
    QAccessible::deleteAccessibleInterface(dotId);
}

void QuibbetAccessible::install()
{
    QAccessible::installFactory(makeInterface);
}

void QuibbetAccessible::dotMoved(Quibbet *window)
{
    if (!QAccessible::isActive())
        return;
    if (QAccessibleInterface *view = QAccessible::queryAccessibleInterface(window)) {
        QAccessibleEvent moved(view->child(1), QAccessible::LocationChanged);
        QAccessible::updateAccessibility(&moved);
        // A reader on the dot hears the dot's new line: it ignores a name
        // change of the label, which does not have the focus.
        QAccessibleEvent said(view->child(1), QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&said);
    }
}

void QuibbetAccessible::dotFocused(Quibbet *window)
{
    if (!QAccessible::isActive() || !window->hasFocus())
        return;
    if (QAccessibleInterface *view = QAccessible::queryAccessibleInterface(window)) {
        QAccessibleEvent event(view->child(1), QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

QAccessibleInterface *QuibbetAccessible::label() const
{
    return QAccessible::queryAccessibleInterface(widget()->findChild<QLabel *>());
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
