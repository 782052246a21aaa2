// SPDX-License-Identifier: GPL-3.0-or-later
// The order of the remembered lists, in one code page: alphabetical
// without regard to case, as the usual collation tables sort: blanks, then
// punctuation and symbols, then digits, then letters. A Latin letter with an
// accent sorts with its base letter (accents decide only between otherwise
// equal texts), "æ" as "ae", "œ" as "oe" and "ß" as "ss"; Greek and Cyrillic
// letters follow the Latin ones, each in their alphabet's order.
#pragma once

#include "code_page.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

class EntryOrder {
public:
    explicit EntryOrder(const CodePage& page) : weights_(&page.sortWeights()) {}

    // True when a sorts before b; texts that differ only in case are equal.
    bool operator()(std::string_view a, std::string_view b) const { return compare(a, b) < 0; }
    // Less than 0 when a sorts before b, 0 when they are equal, else more.
    int compare(std::string_view a, std::string_view b) const;
    // A number for the four letters after the first skipped ones that sorts
    // as they do: of texts whose first skipped letters are the same, one
    // with a smaller key sorts first; equal keys leave it to compare().
    std::uint32_t leadingKey(std::string_view text, std::size_t skipped = 0) const;

private:
    const std::array<SortWeight, 256>* weights_; // the page's, which live as long as the program
};
