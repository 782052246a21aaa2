// SPDX-License-Identifier: GPL-3.0-or-later
// A field holds one line, as a single-line edit box does: a text put into it
// ends before its first line break (CR or LF) or NUL.
#pragma once

#include <string>
#include <string_view>

// Where the first line of a text ends: at its first CR, LF or NUL, or at its end.
template <class Char>
std::size_t firstLineEnd(std::basic_string_view<Char> text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == Char('\r') || text[i] == Char('\n') || text[i] == Char('\0'))
            return i;
    return text.size();
}

inline std::string firstLine(std::string_view text) { return std::string(text.substr(0, firstLineEnd(text))); }
// The same in place, with no new string.
inline void keepFirstLine(std::string& text) { text.resize(firstLineEnd(std::string_view(text))); }
