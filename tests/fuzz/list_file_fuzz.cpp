// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a list file: read without fault, and what is written back
// reads as the same entries; sorting them gives an order without contradiction.
#include "entry_order.h"
#include "list_file_format.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Entries entries = parseListFile(bytes);
    if (parseListFile(formatListFile(entries)) != entries)
        std::abort();
    sortEntries(entries);
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (entryLess(entries[i], entries[i - 1]))
            std::abort();
    return 0;
}
