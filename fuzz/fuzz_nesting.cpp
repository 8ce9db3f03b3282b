// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

// libFuzzer target, differential: the loader's quick nesting scan against
// Qt's own parser on the same bytes. The first byte sets the limit (1 to 32),
// so short inputs reach it; the rest is the document.
//   - Qt finds the elements nested deeper than the limit: the scan must say
//     so, or a deep document would reach the DOM parser.
//   - Qt reads the document whole and finds it no deeper: the scan must not
//     say otherwise, or a good script would be refused.
// Where Qt stops at an error before passing the limit, either answer is
// right: the loader drops such a document anyway.
#include "readerdepth.h"
#include "xmlnesting.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int limit = 1 + data[0] % 32;
    const QByteArray xml(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    bool wellFormed = false;
    const int parsed = readerDepth(xml, &wellFormed);
    const bool deeper = nestsDeeperThan(xml, limit);
    if ((parsed > limit && !deeper) || (wellFormed && parsed <= limit && deeper)) {
        std::fprintf(stderr, "limit %d: Qt finds depth %d (%s), the scan says %s\n", limit, parsed,
                     wellFormed ? "well-formed" : "stopped at an error", deeper ? "deeper" : "not deeper");
        std::abort();
    }
    return 0;
}
