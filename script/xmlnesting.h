// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArrayView>

// Whether the elements of an XML text nest more than limit levels deep.
// Qt's DOM parser takes time that grows with the square of the nesting depth
// (a minute for 100 000 levels), so the loader refuses such documents before
// they reach it. A quick scan of the bytes, not a parser: it understands just
// enough (comments, CDATA, processing instructions, declarations, quoted
// attribute values, empty-element tags) not to miscount well-formed text.
bool nestsDeeperThan(QByteArrayView xml, int limit);
