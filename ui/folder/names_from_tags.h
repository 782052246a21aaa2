// SPDX-License-Identifier: GPL-3.0-or-later
// The new name a pattern gives each file from its values as the table shows
// them, before anything moves, and what keeps the renames from going.
#pragma once

#include "file_name_building.h"
#include "file_name_pattern.h"
#include "file_renames.h"
#include "folder_edits.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct NewNameRow {
    std::size_t row = 0;
    QString oldName;
    BuiltFileName built;
    // The file's folder and the built name, the system's own.
    std::string newPath;
    // The row's file could not be read: it keeps its name.
    bool unreadable = false;
    // The new name is the old one: nothing to do.
    bool unchanged = false;
    std::optional<RenameProblem> problem;
};

NewNameRow newName(const FolderEdits& edits, std::size_t row, const FileNamePattern& pattern);
// The rows that take a new name, as one plan.
std::vector<FileRename> renamePlan(const FolderEdits& edits, const std::vector<NewNameRow>& rows);
// Each problem of the plan on its row, the first of a row's; the rows marked.
std::size_t markProblems(std::vector<NewNameRow>& rows, const std::vector<RenameProblem>& problems);
