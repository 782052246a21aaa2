// SPDX-License-Identifier: GPL-3.0-or-later
// The order of the remembered lists: alphabetical without regard to case, as
// a Western European locale sorts: blanks, then punctuation and symbols, then
// digits, then letters, an accented letter with its base letter (accents
// decide only between otherwise equal texts), "æ" as "ae", "œ" as "oe" and
// "ß" as "ss".
#pragma once

#include <string_view>

// True when a sorts before b; texts that differ only in case are equal.
bool entryLess(std::string_view a, std::string_view b);
