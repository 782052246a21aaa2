// SPDX-License-Identifier: GPL-3.0-or-later
// A file's new name from its tag's values through a pattern, for the names
// from tags. The same characters are refused on every system, since files
// travel to keys and shares that Windows reads:
// - each of \ / : * ? " < > | and each control character (U+0000 to
//   U+001F) becomes "_";
// - a reserved Windows name (CON, PRN, AUX, NUL, COM0 to COM9, LPT0 to LPT9,
//   COM and LPT with ¹ ² ³), in any case, as the whole name or before its
//   first dot, trailing spaces aside, takes a "_" after it: "con.live" gives
//   "con_.live";
// - the name is then cut, before the extension, to 255 bytes of UTF-8 or
//   255 UTF-16 units with it, never inside a character;
// - a dot or a space that ends the name, before the extension, becomes "_";
// - a name left empty is "_".
// %n is the track with two digits at least. The extension stays as given.
#pragma once

#include "file_name_pattern.h"
#include "file_name_values.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What a file name is counted in, 255 of them at most.
enum class NameUnits { Utf8Bytes, Utf16Units };
#ifdef _WIN32
inline constexpr NameUnits kSystemNameUnits = NameUnits::Utf16Units;
#else
inline constexpr NameUnits kSystemNameUnits = NameUnits::Utf8Bytes;
#endif
inline constexpr std::size_t kLongestFileName = 255;

struct BuiltFileName {
    // UTF-8, the extension included.
    std::string name;
    // Where a "_" stands for a character no name may hold, by byte of the
    // name, in order; the "_" a reserved name takes, or an empty name, too.
    std::vector<std::size_t> replaced;
    // Each character that a "_" stands for, once, in the order met: for the
    // user to be told what went.
    std::string refusedCharacters;
    bool reservedName = false;
    bool empty = false;
    // Bytes of the name cut off before the extension.
    std::size_t cutBytes = 0;
};

// extension: with its dot (".mp3"), or empty.
BuiltFileName buildFileName(const FileNamePattern& pattern, const FileNameValues& values, std::string_view extension,
                            NameUnits units = kSystemNameUnits);
