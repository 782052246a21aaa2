// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a list file: read without fault, in an order without
// contradiction, and what is written back reads as the same entries, also
// after additions and removals.
#include "entry_list.h"
#include "entry_order.h"
#include "single_line.h"

#include <cstdint>
#include <cstdlib>

namespace {

const CodePage kPage(1252);

void check(bool promise)
{
    if (!promise)
        std::abort();
}

void checkOrder(const EntryList& list)
{
    for (std::size_t row = 1; row < list.size(); ++row)
        check(!EntryOrder(kPage)(list[row], list[row - 1]));
}

} // namespace

// The first bytes also add and remove entries, as a user would.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    EntryList list = EntryList::fromFile(bytes, kPage);
    checkOrder(list);
    check(EntryList::fromFile(list.toFile(), kPage) == list);
    for (std::size_t i = 0; i + 1 < std::min<std::size_t>(size, 16); i += 2) {
        // What the program adds is a field's text: one line, no NUL.
        const std::string entry = firstLine(bytes.substr(i, data[i + 1] % 4));
        if (data[i] & 1) {
            const std::size_t row = list.add(entry);
            check(list[row] == entry);
        } else if (const auto row = list.find(entry)) {
            check(list[*row] == entry);
            list.removeAt(*row);
        }
        checkOrder(list);
    }
    check(EntryList::fromFile(list.toFile(), kPage) == list);
    return 0;
}
