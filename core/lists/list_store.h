// SPDX-License-Identifier: GPL-3.0-or-later
// lists: the remembered lists, their entries and order, files and locks, store and changes.
// The file side of one remembered list: reading it, and saving what the
// window shows so that two windows keep each other's changes. No Qt and no
// state of its own: what the window knows of the file is handed in and back,
// so that the work runs on any thread while the window goes on.
#pragma once

#include "code_page.h"
#include "entry_list.h"
#include "list_changes.h"
#include "list_file.h"

#include <chrono>
#include <optional>
#include <string>

// Where the remembered lists live, as the system names them.
struct ListFolders {
    std::string folder;   // where the lists are written, and read first
    std::string fallback; // where a list that folder lacks is read from; empty for none
};

// What the window knows of a list's file since it read or wrote it.
struct ListFileState {
    bool known = false;                     // read or written by this window
    std::optional<std::size_t> fingerprint; // of its bytes; nullopt when there was none
    // Its stamp, when it held exactly what a save would write again.
    std::optional<FileStamp> unchangedStamp;
};

struct LoadedList {
    EntryList entries;
    ListFileState state;
};

struct SavedList {
    // What the file holds now, when it is not what the window shows.
    std::optional<EntryList> merged;
    ListFileState state;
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
    // when neither has one. Throws ListFileError naming the file. Unless a
    // window is saving the list, first removes what saves killed mid-way
    // left beside its file, as every save does too.
    LoadedList load(const ListFolders& folders) const;

    // Whether a save has anything to write: not when nothing changed the
    // list in this window and its file is still as read, in the written form.
    bool needsSave(const ListFolders& folders, const ListFileState& state, const ListChanges& changes) const;

    // Writes the list shown when its file is still as it was read. When
    // another window saved it meanwhile, or it was never read, this window's
    // changes are applied to that file instead, and the result, written, is
    // returned for the window to show. Windows saving at once take turns;
    // the lock is waited for until lockDeadline. Throws ListFileError naming
    // the file.
    SavedList save(const ListFolders& folders, const EntryList& shown, const ListChanges& changes,
                   const ListFileState& state, std::chrono::steady_clock::time_point lockDeadline) const;

private:
    std::string fileName_;
    CodePage page_;
};
