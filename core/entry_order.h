// SPDX-License-Identifier: GPL-3.0-or-later
// The order of the remembered lists, in the code page in force: alphabetical
// without regard to case, as the usual collation tables sort: blanks, then
// punctuation and symbols, then digits, then letters. A Latin letter with an
// accent sorts with its base letter (accents decide only between otherwise
// equal texts), "æ" as "ae", "œ" as "oe" and "ß" as "ss"; Greek and Cyrillic
// letters follow the Latin ones, each in their alphabet's order.
#pragma once

#include <string_view>

// True when a sorts before b; texts that differ only in case are equal.
bool entryLess(std::string_view a, std::string_view b);
