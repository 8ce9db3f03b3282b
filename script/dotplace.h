// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QRandomGenerator>
#include <QRectF>

// Where the dot of each kind is drawn, around the middle of the field: the
// desktop's scene and the page's worker place it by this one rule, so that a
// dodge lands on the same spots on both. Fixed seed: the same places on
// every run.
class DotPlace
{
public:
    // The dot's box for the next entry of kind dotType (a DotInfo::Kind, or
    // any value a script holds, drawn as centred). Each dodge draws its own
    // place, so the order of calls is the order of the steps.
    QRectF next(qint32 dotType);

private:
    QRandomGenerator random{1};
};
