// SPDX-FileCopyrightText: 2027 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "boxaccessible.h"

#include <QLabel>
#include <QMessageBox>

// Presents a message box to assistive technology as one read-only run of text. Content queries go
// through message(), which reads the box afresh, so nothing is cached here. Caret and selection
// queries get fixed answers, and requests to change them are ignored.
BoxAccessible::BoxAccessible(QMessageBox *box)
    : QAccessibleWidget(box, QAccessible::AlertMessage)
{
}

void *BoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast must happen while the type is known: the second base sits at its own address, which
    // a void pointer cannot recover.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString BoxAccessible::message() const
{
    return static_cast<const QMessageBox *>(widget())->text();
}

QString BoxAccessible::text(int startOffset, int endOffset) const
{
    // mid() wants a length: offsets 2 and 5 give the three characters from 2 to 4.
    return message().mid(startOffset, endOffset - startOffset);
}

int BoxAccessible::characterCount() const
{
    return int(message().size());
}

void BoxAccessible::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

int BoxAccessible::selectionCount() const
{
    return 0;
}

void BoxAccessible::addSelection(int, int) {}

void BoxAccessible::removeSelection(int) {}

void BoxAccessible::setSelection(int, int, int) {}

int BoxAccessible::cursorPosition() const
{
    return 0;
}

void BoxAccessible::setCursorPosition(int) {}

QRect BoxAccessible::characterRect(int) const
{
    // The label that shows it, as a whole: a reader's review finds the text
    // there.
    const auto *label = widget()->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    return label ? QRect(label->mapToGlobal(QPoint(0, 0)), label->size()) : QRect();
}

int BoxAccessible::offsetAtPoint(const QPoint &) const
{
    return -1;
}

void BoxAccessible::scrollToSubstring(int, int) {}

// One run covers the whole text: with 12 characters, offset 3 yields 0 to 12. From 12 on, the end
// is the offset itself.
QString BoxAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = offset < characterCount() ? characterCount() : offset;
    return QString();
}
