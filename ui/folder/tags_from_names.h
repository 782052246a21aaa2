// SPDX-License-Identifier: GPL-3.0-or-later
// What a pattern makes of each file's name, before anything changes: each
// code's value put into its cell as a paste into the empty cell would be,
// and whether the cell's rules refuse it.
#pragma once

#include "cell_entry.h"
#include "cell_rules.h"
#include "file_name_pattern.h"
#include "folder_edits.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

struct NameTagsCell {
    CellField field = CellField::Title;
    CellEntry entry;
    std::optional<CellRefusal> refusal;
};

struct NameTagsRow {
    std::size_t row = 0;
    // The file's name, its extension included.
    QString name;
    bool matches = false;
    bool ambiguous = false;
    // The pattern's codes in the table's order of columns, so that a track
    // comes before the comment it narrows.
    std::vector<NameTagsCell> cells;
};

// The pattern's codes, in the table's order of columns.
std::vector<CellField> patternFields(const FileNamePattern& pattern);
// pattern: one whose matchingProblem() is none.
NameTagsRow tagsFromName(const FolderEdits& edits, std::size_t row, const FileNamePattern& pattern);
