// SPDX-License-Identifier: GPL-3.0-or-later
// What the user did to a remembered list since it was read: entries added and
// removed, counted as a multiset, so that they can be applied again to the
// list file as another window may have left it.
#pragma once

#include "entry_list.h"

#include <map>
#include <string>

class ListChanges {
public:
    void added(const std::string& entry);
    void removed(const std::string& entry);

    // Applies every addition and every removal to the entries of a file: an
    // addition adds one occurrence, a removal takes one away when the file
    // still holds one.
    void applyTo(EntryList& fileEntries) const;
    bool empty() const;
    // Takes away what a save has already written, keeping what came after.
    void subtract(const ListChanges& saved);

private:
    std::map<std::string, long> count_; // net: more than 0 added, less than 0 removed
};
