// SPDX-License-Identifier: GPL-3.0-or-later
#include "rename_step.h"

#include "file_renames.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

void RenameStep::add(FileRename rename, std::optional<FileIdentity> identity)
{
    renames_.push_back({std::move(rename), identity});
}

RenameResult RenameStep::undo()
{
    RenameResult result;
    std::vector<FileRename> back;
    for (const Entry& entry : renames_) {
        if (entry.identity && fileIdentity(entry.rename.to) == entry.identity)
            back.push_back({entry.rename.row, entry.rename.to, entry.rename.from});
        else
            result.failed.push_back({entry.rename.row, RenameProblemKind::Missing, entry.rename.to});
    }
    // A file refused keeps its name, which may be another one's old name:
    // that one is refused in turn.
    for (;;) {
        const std::vector<RenameProblem> problems = checkRenames(back);
        if (problems.empty())
            break;
        std::map<std::size_t, std::string> refused; // row -> where it stays
        for (const RenameProblem& problem : problems)
            refused.emplace(problem.row, std::string());
        std::erase_if(back, [&](const FileRename& rename) {
            const auto found = refused.find(rename.row);
            if (found == refused.end())
                return false;
            found->second = rename.from;
            return true;
        });
        for (RenameProblem problem : problems) {
            problem.nowAt = refused[problem.row];
            result.failed.push_back(std::move(problem));
        }
    }

    RenameStep spent;
    RenameResult run = runRenames(back, spent);
    result.failed.insert(result.failed.end(), run.failed.begin(), run.failed.end());
    std::set<std::size_t> takenBack;
    for (const FileRename& rename : run.done)
        takenBack.insert(rename.row);
    std::erase_if(renames_, [&](const Entry& entry) { return takenBack.count(entry.rename.row) != 0; });
    result.done = std::move(run.done);
    return result;
}
