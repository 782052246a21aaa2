// SPDX-License-Identifier: GPL-3.0-or-later
// The values a file's name gives through a pattern, for the tags from names.
//
// Literal text is matched whole, byte for byte, so that a character of a
// separator inside a value stays there: "T-Pain - Titre" through "%a - %t"
// gives the artist "T-Pain". Where a name splits in more than one way, the
// rule is: each code takes the shortest text that lets the rest of the name
// match, from the left, and the last code takes what is left. "A - B - C"
// through "%a - %t" gives the artist "A" and the title "B - C", and says the
// split was ambiguous so that the window can state the rule. A value may be
// empty.
#pragma once

#include "file_name_pattern.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// No file system holds a name this long: a longer one matches nothing.
inline constexpr std::size_t kLongestMatchedName = 1024;

struct FileNameMatch {
    // UTF-8, as in the name; a value for each code of the pattern, none for the others.
    std::array<std::optional<std::string>, kId3v2TextCount> values;
    // The name could split in another way too: the rule above chose.
    bool ambiguous = false;

    const std::optional<std::string>& operator[](CellField f) const { return values[static_cast<std::size_t>(f)]; }
};

// The name without its extension, UTF-8. Nullopt when it does not match, and
// for a pattern with a matching problem.
std::optional<FileNameMatch> matchFileName(const FileNamePattern& pattern, std::string_view name);
