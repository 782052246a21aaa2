// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_order.h"

#include "folder_listing.h"
#include "qt_text.h"

#include <algorithm>

// Sorts names by the rules of a locale. The collator made here yields one sort key for each name,
// sortedNames orders the entries by those keys through sortsBefore, and listMp3FilesSorted applies
// this to a folder's listing.
QCollator mp3NamesCollator(const QLocale& locale)
{
    QCollator collator(locale);
    collator.setNumericMode(true);
    return collator;
}

// Both keys must come from the same collator, or comparing them means nothing.
bool sortsBefore(const QCollatorSortKey& leftKey, const std::string& left, const QCollatorSortKey& rightKey,
                 const std::string& right)
{
    const int order = leftKey.compare(rightKey);
    return order != 0 ? order < 0 : left < right;
}

std::vector<SortedMp3Entry> sortedNames(std::vector<std::string> names, const QCollator& collator)
{
    std::vector<SortedMp3Entry> entries;
    entries.reserve(names.size());
    // The key is made before the name is moved away, because a braced list is evaluated from left
    // to right. Swapping the members of SortedMp3Entry would break this.
    for (std::string& name : names)
        entries.push_back({collator.sortKey(fromNativePath(name)), std::move(name)});
    std::sort(entries.begin(), entries.end(), [](const SortedMp3Entry& a, const SortedMp3Entry& b) {
        return sortsBefore(a.key, a.name, b.key, b.name);
    });
    return entries;
}

SortedMp3Listing listMp3FilesSorted(const std::string& folder, const QCollator& collator)
{
    FolderListing listing = listMp3Files(folder);
    SortedMp3Listing sorted;
    sorted.entries = sortedNames(std::move(listing.names), collator);
    sorted.modified = listing.modified;
    return sorted;
}
