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
#include <string_view>

class EntryOrder {
public:
    explicit EntryOrder(const CodePage& page) : weights_(&page.sortWeights()) {}

    // True when a sorts before b; texts that differ only in case are equal.
    bool operator()(std::string_view a, std::string_view b) const;

private:
    const std::array<SortWeight, 256>* weights_; // the page's, which live as long as the program
};
