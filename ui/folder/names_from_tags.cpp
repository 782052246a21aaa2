// SPDX-License-Identifier: GPL-3.0-or-later
#include "names_from_tags.h"

#include "file_name_values.h"
#include "pattern_file_name.h"
#include "path_parts.h"
#include "qt_text.h"

#include <unordered_map>

// Works out new names without renaming anything. newName() builds one row from the file's path and
// its values in the edits; renamePlan() keeps the rows whose name changes; markProblems() then
// brings what was found wrong with that plan back to the rows. The row number in the edits links
// the three, not the position in the vector.
NewNameRow newName(const FolderEdits& edits, std::size_t row, const FileNamePattern& pattern)
{
    const std::string& path = edits.row(row).path;
    NewNameRow shown;
    shown.row = row;
    shown.oldName = fromNativePath(fileNamePart(path));
    shown.unreadable = edits.row(row).error.has_value();
    NewFileName made = newFileName(path, pattern, fileNameValues(edits, row));
    shown.built = std::move(made.built);
    shown.newPath = std::move(made.path);
    // Counting an unreadable file as unchanged is what keeps it out of renamePlan(), even though a
    // name was built for it.
    shown.unchanged = shown.unreadable || made.unchanged;
    return shown;
}

std::vector<FileRename> renamePlan(const FolderEdits& edits, const std::vector<NewNameRow>& rows)
{
    std::vector<FileRename> plan;
    for (const NewNameRow& r : rows)
        if (!r.unchanged)
            plan.push_back({r.row, edits.row(r.row).path, r.newPath});
    return plan;
}

std::size_t markProblems(std::vector<NewNameRow>& rows, const std::vector<RenameProblem>& problems)
{
    // From row number to position: rows 4 and 7 give 4 -> 0 and 7 -> 1.
    std::unordered_map<std::size_t, std::size_t> at;
    for (std::size_t i = 0; i < rows.size(); ++i)
        at.emplace(rows[i].row, i);
    // Cleared first, since the loop below skips a row that already has a problem.
    for (NewNameRow& r : rows)
        r.problem.reset();
    std::size_t marked = 0;
    // A row with two problems keeps the first and counts once, so the result can be less than
    // problems.size().
    for (const RenameProblem& problem : problems)
        if (const auto found = at.find(problem.row); found != at.end() && !rows[found->second].problem) {
            rows[found->second].problem = problem;
            ++marked;
        }
    return marked;
}
