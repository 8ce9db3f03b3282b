// SPDX-FileCopyrightText: 2027 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

class QMessageBox;

// The "I win!" box as an alert that
// holds its own text. Readers otherwise pick the text out of the box's
// labels, and Orca 47 takes only labels of three words or more, counted by
// spaces: a line of Chinese is one word to it, and the box was heard
// without its text. An alert's own text both Orcas read first, and once.
class BoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit BoxAccessible(QMessageBox *box);

    void *interface_cast(QAccessible::InterfaceType type) override;

    // The text, read only: no caret, no selection.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    using QAccessibleWidget::text;

private:
    QString message() const;
};
