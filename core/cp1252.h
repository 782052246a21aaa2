// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts are cp1252 bytes (the Windows ANSI code page); the
// desktop's are UTF-16, and file names UTF-8. These are the only crossings.
#pragma once

#include <string>
#include <string_view>

// Byte for byte; the five bytes cp1252 leaves undefined become the C1
// characters of the same value, as Windows does.
std::u16string cp1252ToUtf16(std::string_view bytes);

// The inverse; a character cp1252 cannot hold becomes "?", a surrogate pair
// one "?".
std::string utf16ToCp1252(std::u16string_view text);

// A byte that is not part of valid UTF-8 becomes U+FFFD.
std::u16string utf8ToUtf16(std::string_view bytes);
