// SPDX-License-Identifier: GPL-3.0-or-later
// What the program knows of each code page it supports, generated from the
// Unicode data by scripts/make-code-pages.
#pragma once

#include <array>
#include <cstdint>
#include <span>

struct SortWeight {
    std::uint16_t primary[2]; // the second one for "æ", "œ", "ß": two letters
    std::uint8_t secondary;   // the accent
};

// Another Unicode form of one of the page's characters: a decomposed letter
// (up to three characters), or a single character that composes to it.
struct Composition {
    char16_t text[3];
    unsigned char byte;
};

struct CodePageTable {
    int number;
    std::array<char16_t, 128> upper; // the characters of bytes 0x80 to 0xFF
    std::array<SortWeight, 256> weights;
    std::span<const Composition> compositions;
};

std::span<const CodePageTable> codePageTables();
