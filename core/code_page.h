// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts (fields, tag bytes, list entries) are bytes in the code
// page in force: the Windows ANSI code page of the system, or of the user's
// language elsewhere, or the one the user asked for. The desktop's texts are
// UTF-16 and file names UTF-8. These are the only crossings.
#pragma once

#include "code_page_tables.h"

#include <array>
#include <string>
#include <string_view>

inline constexpr std::array<int, 6> kSupportedCodePages = {1250, 1251, 1252, 1253, 1254, 1257};
bool isSupportedCodePage(int page);

// The page Windows gives the language of a locale name such as "ru_RU.UTF-8"
// or "sr_RS@latin"; 1252 for any other language, and for C and POSIX.
int codePageForLocale(std::string_view locale);
// The system's ANSI code page on Windows (1252 when it is none of the
// supported ones); elsewhere the page of LC_ALL, LC_CTYPE or LANG, the first
// that is set.
int systemCodePage();

// The page in force, 1252 until it is set; setting takes a supported page.
void setCodePageInForce(int page);
int codePageInForce();
const CodePageTable& codePageTableInForce();

// Byte for byte, as Windows reads them: a byte the page leaves undefined
// becomes a C1 control from 0x80 to 0x9F, a private-use character above.
std::u16string codePageToUtf16(std::string_view bytes);

// The inverse: every byte comes back. A letter that the page holds is written
// as its byte whatever its Unicode form (composed, decomposed or partly
// composed); another character as Windows writes it, its best fit ("Ł" as
// "L", "∞" as "8") or else "?"; a surrogate pair as one "?".
std::string utf16ToCodePage(std::u16string_view text);

// A byte that is not part of valid UTF-8 becomes U+FFFD.
std::u16string utf8ToUtf16(std::string_view bytes);
