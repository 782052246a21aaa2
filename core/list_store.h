// SPDX-License-Identifier: GPL-3.0-or-later
// The file side of one remembered list: reading it, and saving what the
// window shows so that two windows keep each other's changes. No Qt, no
// shared state: one store serves one list, on whichever thread runs it.
#pragma once

#include "code_page.h"
#include "entry_list.h"
#include "list_changes.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// Where the remembered lists live, as the system names them.
struct ListFolders {
    std::string folder;   // where the lists are written, and read first
    std::string fallback; // where a list that folder lacks is read from; empty for none
};

class ListStore {
public:
    // Another window saving the same list holds its lock for a moment; one
    // that hangs holding it loses it.
    static constexpr std::chrono::milliseconds kLockWait{10000};
    static constexpr std::chrono::milliseconds kStaleLock{10000};

    ListStore(std::string fileName, CodePage page);

    // Where the list is written.
    std::string filePath(const ListFolders& folders) const;

    // The list's file, or the fallback's when the folder has none; empty
    // when neither has one. Throws ListFileError naming the file.
    EntryList load(const ListFolders& folders);

    // What the user did to the list shown, which no file holds yet.
    void added(const std::string& entry) { changes_.added(entry); }
    void removed(const std::string& entry) { changes_.removed(entry); }
    bool hasChanges() const { return !changes_.empty(); }

    // Writes the list shown when its file is still as it was read. When
    // another window saved it meanwhile, or it was never read, this window's
    // own additions and removals are applied to that file instead, and the
    // result, written, is returned for the window to show. Windows saving at
    // once take turns. Throws ListFileError naming the file.
    std::optional<EntryList> save(const ListFolders& folders, const EntryList& shown);

private:
    std::string fileName_;
    CodePage page_;
    bool loaded_ = false;
    // The file as it was read or saved: nullopt when there was none.
    std::optional<std::size_t> fileAsRead_;
    ListChanges changes_;
};
