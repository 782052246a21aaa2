// SPDX-License-Identifier: GPL-3.0-or-later
// The folder window's renames of its files as one step, and its undo: the
// plan checked again, the user asked to confirm, the files moved, the rows
// and the main window's own file following their new names, and one summary
// of what failed.
#pragma once

#include "folder_edits.h"
#include "rename_plan.h"
#include "rename_step.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class Interactions;

class FolderRenameFlow {
public:
    using Renamed = std::function<void(const std::string& from, const std::string& to)>;

    FolderRenameFlow(FolderEdits& edits, Interactions& interactions, Renamed renamed);

    // The rows renamed; none when the user declined or nothing moved.
    std::vector<std::size_t> rename(const std::vector<FileRename>& plan);
    // The rows given back their old names.
    std::vector<std::size_t> undo();
    bool canUndo() const { return undo_ && !undo_->empty(); }
    // The rows are read anew, or written: the renames' way back goes.
    void forget() { undo_.reset(); }

private:
    std::vector<std::size_t> follow(const std::vector<FileRename>& done);

    FolderEdits& edits_;
    Interactions& interactions_;
    const Renamed renamed_;
    std::optional<RenameStep> undo_;
};
