// SPDX-License-Identifier: GPL-3.0-or-later
// text: code pages, their tables and best fits, the language's page, a field's single line.
// The program's texts (fields, tag bytes, list entries) are bytes in the code
// page in force: the Windows ANSI code page of the system, or of the user's
// language elsewhere, or the one the user asked for. The desktop's texts are
// UTF-16 and file names UTF-8. These are the only crossings.
#pragma once

#include "code_page_tables.h"

#include <array>
#include <cstddef>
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

// One of the supported pages, chosen once at start and handed down to what
// reads, writes or sorts the program's texts. A small value that never
// changes: its copies share the page's tables, built once for the whole
// process, so that threads may use pages at once, the same or others.
class CodePage {
public:
    // Throws std::invalid_argument for a page that is not supported.
    explicit CodePage(int number);

    int number() const;

    // Byte for byte, as Windows reads them: a byte the page leaves undefined
    // becomes a C1 control from 0x80 to 0x9F, a private-use character above.
    std::u16string toUtf16(std::string_view bytes) const;
    // The same text in UTF-8.
    std::string toUtf8(std::string_view bytes) const;

    // The inverse: every byte comes back. A letter that the page holds is
    // written as its byte whatever its Unicode form (composed, decomposed or
    // partly composed); another character as Windows writes it, its best fit
    // ("Ł" as "L", "∞" as "8") or else "?"; a surrogate pair as one "?".
    std::string fromUtf16(std::u16string_view text) const;

    // Each byte's weights in the order of the remembered lists.
    const std::array<SortWeight, 256>& sortWeights() const;

    bool operator==(const CodePage& other) const { return table_ == other.table_; }

private:
    struct Encoder;
    static const Encoder& encoderAt(std::size_t index);

    const CodePageTable* table_;
};

// A byte that is not part of valid UTF-8 becomes U+FFFD.
std::u16string utf8ToUtf16(std::string_view bytes);
// A lone surrogate becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view text);
// No overlong form, no surrogate, nothing past U+10FFFF.
bool isValidUtf8(std::string_view bytes);
// Text that every page, and UTF-8, reads as it is: most tags.
bool isAscii(std::string_view bytes);
