// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_changes.h"

#include <algorithm>

void ListChanges::added(const std::string& entry) { ++count_[entry]; }

void ListChanges::removed(const std::string& entry) { --count_[entry]; }

void ListChanges::applyTo(EntryList& fileEntries) const
{
    for (const auto& [entry, count] : count_) {
        for (long n = 0; n < count; ++n)
            fileEntries.add(entry);
        for (long n = count; n < 0; ++n) {
            const std::optional<std::size_t> row = fileEntries.find(entry);
            if (!row)
                break;
            fileEntries.removeAt(*row);
        }
    }
}

bool ListChanges::empty() const
{
    return std::all_of(count_.begin(), count_.end(), [](const auto& change) { return change.second == 0; });
}

void ListChanges::subtract(const ListChanges& saved)
{
    for (const auto& [entry, count] : saved.count_)
        if ((count_[entry] -= count) == 0)
            count_.erase(entry);
}
