// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_renames.h"

#include "file_move.h"
#include "file_replacement.h"
#include "io_error.h"
#include "path_parts.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace {

using IdentityKey = std::pair<std::uint64_t, std::uint64_t>;

// A file with one name, which a name it holds can only be on a file system
// that ignores case (or folds the name some other way).
bool hasOneName(const std::string& path)
{
    try {
        return fileNames(path).single();
    } catch (const IoError&) {
        return false;
    }
}

} // namespace

std::vector<RenameProblem> checkRenames(const std::vector<FileRename>& renames)
{
    std::vector<const FileRename*> plan;
    for (const FileRename& rename : renames)
        if (rename.from != rename.to)
            plan.push_back(&rename);

    std::vector<RenameProblem> problems;
    // The names that move away and the files that move, to tell a name held
    // within the plan from one held outside it.
    std::map<std::string, std::size_t> movingNames;
    std::map<IdentityKey, std::size_t> movingFiles;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        movingNames.emplace(foldedPath(plan[i]->from), i);
        if (const std::optional<FileIdentity> identity = fileIdentity(plan[i]->from))
            movingFiles.emplace(IdentityKey{identity->device, identity->file}, i);
        else
            problems.push_back({plan[i]->row, RenameProblemKind::Missing, plan[i]->from});
    }

    std::map<std::string, std::size_t> newNames;
    std::vector<bool> firstReported(plan.size(), false);
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const FileRename& rename = *plan[i];
        const std::string key = foldedPath(rename.to);
        const auto [first, added] = newNames.emplace(key, i);
        if (!added) {
            const FileRename& other = *plan[first->second];
            problems.push_back({rename.row, RenameProblemKind::SameNewName, other.from});
            // The first of them once, whatever the number that take its name.
            if (!firstReported[first->second]) {
                firstReported[first->second] = true;
                problems.push_back({other.row, RenameProblemKind::SameNewName, rename.from});
            }
            continue;
        }
        if (movingNames.count(key))
            continue;
        const std::optional<FileIdentity> holder = fileIdentity(rename.to);
        if (!holder)
            continue;
        const auto moving = movingFiles.find(IdentityKey{holder->device, holder->file});
        if (moving != movingFiles.end() && hasOneName(plan[moving->second]->from))
            continue;
        problems.push_back({rename.row, RenameProblemKind::NameTaken, rename.to});
    }
    return problems;
}
