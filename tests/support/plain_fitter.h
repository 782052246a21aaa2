// SPDX-License-Identifier: GPL-3.0-or-later
// How the core's tests and fuzz targets fit a text into a field. The window
// composes it with Qt and cuts it between graphemes; with no Qt here, the
// text is taken as composed and cut between UTF-16 units.
#pragma once

#include "code_page.h"
#include "id3v2_fill.h"
#include "single_line.h"

inline TextFitter plainFitter(const CodePage& page)
{
    return [page](std::u16string_view text, std::size_t limitInBytes) {
        FittedText fitted;
        fitted.line = std::u16string(text.substr(0, firstLineEnd(text)));
        std::size_t length = fitted.line.size();
        while (length > 0 && page.fromUtf16(std::u16string_view(fitted.line).substr(0, length)).size() > limitInBytes)
            --length;
        fitted.kept = fitted.line.substr(0, length);
        return fitted;
    };
}
