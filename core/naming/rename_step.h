// SPDX-License-Identifier: GPL-3.0-or-later
// The way back through one run of renames.
#pragma once

#include "file_move.h"
#include "rename_plan.h"

#include <optional>
#include <vector>

class RenameStep {
public:
    bool empty() const { return renames_.empty(); }
    // A file on its new name, with the identity that name gave after the move.
    void add(FileRename rename, std::optional<FileIdentity> identity);

    // Takes every rename back, through temporary names as the run does:
    // refuses a file whose new name no longer names the file it named after
    // the rename (Missing), or whose old name another file holds now
    // (NameTaken, or SameNewName); the others go back. The renames taken
    // back leave the step, the others stay for a later undo. done lists the
    // renames made back, from the new name to the old.
    RenameResult undo();

private:
    struct Entry {
        FileRename rename;
        std::optional<FileIdentity> identity;
    };
    std::vector<Entry> renames_;
};
