// SPDX-License-Identifier: GPL-3.0-or-later
// The renames of a folder's files as one step: what each file is to become,
// and why one could not.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Full UTF-8 paths, in one folder; row is the caller's own.
struct FileRename {
    std::size_t row;
    std::string from;
    std::string to;
    bool operator==(const FileRename&) const = default;
};

enum class RenameProblemKind {
    SameNewName,  // another file of the plan takes the name too; path: that file
    NameTaken,    // a file outside the plan holds it; path: the name
    Missing,      // path: the name that no longer names the file
    LinksRefused, // the file system refuses a rename that keeps other files, and links; path: the name
    Failed,       // ioCode says why; path: the name tried
};

struct RenameProblem {
    std::size_t row;
    RenameProblemKind kind;
    std::string path;
    int ioCode = 0;
    // Where the file is after the run: its old name, or its new or a
    // temporary one when even the way back was refused. Empty from a check.
    std::string nowAt = {};
};

struct RenameResult {
    // The files on their new names at the end; the others are on their old
    // names unless a problem says otherwise.
    std::vector<FileRename> done;
    std::vector<RenameProblem> failed;
};
