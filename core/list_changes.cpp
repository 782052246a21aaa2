// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_changes.h"

#include "entry_order.h"

#include <algorithm>

void ListChanges::added(const std::string& entry) { ++count_[entry]; }

void ListChanges::removed(const std::string& entry) { --count_[entry]; }

Entries ListChanges::appliedTo(Entries fileEntries) const
{
    for (const auto& [entry, count] : count_) {
        if (count > 0) {
            fileEntries.insert(fileEntries.end(), static_cast<std::size_t>(count), entry);
            continue;
        }
        for (long n = count; n < 0; ++n) {
            const auto it = std::find(fileEntries.begin(), fileEntries.end(), entry);
            if (it == fileEntries.end())
                break;
            fileEntries.erase(it);
        }
    }
    sortEntries(fileEntries);
    return fileEntries;
}
