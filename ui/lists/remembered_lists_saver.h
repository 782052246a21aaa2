// SPDX-License-Identifier: GPL-3.0-or-later
// The remembered lists' saving when the window closes, and which failures
// hold the window: a list the user did not change loses nothing when its
// write fails; one with changes keeps the window open, and when it fails
// again the user may quit without it.
#pragma once

#include "code_page.h"
#include "list_store.h"

#include <set>
#include <span>

class Interactions;
class RememberedList;

class RememberedListsSaver {
public:
    RememberedListsSaver(Interactions& interactions, CodePage page);

    // Every list with something to write is written, all at once, each on
    // its own thread, the locks of other windows waited for together. The
    // window answers meanwhile, under a busy cursor. True when it may close.
    bool saveAll(std::span<RememberedList* const> lists, const ListFolders& folders);

private:
    Interactions& interactions_;
    CodePage page_;
    // Lists with changes whose save failed at an earlier close.
    std::set<const RememberedList*> failedSaves_;
};
