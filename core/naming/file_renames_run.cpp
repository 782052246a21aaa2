// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_renames.h"

#include "file_move.h"
#include "file_name_building.h"
#include "io_error.h"
#include "path_parts.h"
#include "random_suffix.h"

#include <optional>
#include <string_view>

namespace {

constexpr std::string_view kTemporaryMark = ".tagueur-";
// A free temporary name is found at once but for a clash of suffixes.
constexpr int kTemporaryAttempts = 100;

enum class Place { Old, Temporary, New };

struct MovingFile {
    FileRename rename;
    std::string at;
    Place place = Place::Old;
};

// The file's own name with the mark and a suffix, so that one left there
// tells what it was; a name too long for that takes the mark alone.
std::string temporaryBeside(const std::string& path)
{
    const std::string name = fileNamePart(path);
    const std::string suffix = randomSuffix();
    const std::string temporary = name.size() + kTemporaryMark.size() + suffix.size() <= kLongestFileName
                                      ? name + std::string(kTemporaryMark) + suffix
                                      : std::string(kTemporaryMark.substr(1)) + suffix;
    return pathInFolder(folderPart(path), temporary);
}

// nullopt when the file moved to to.
std::optional<RenameProblem> move(MovingFile& file, const std::string& to, Place place)
{
    RenameProblem problem{file.rename.row, RenameProblemKind::Failed, to};
    try {
        const std::optional<MoveRefusal> refusal = moveWithoutReplacing(file.at, to);
        if (!refusal) {
            file.at = to;
            file.place = place;
            return std::nullopt;
        }
        problem.kind = *refusal == MoveRefusal::NameTaken ? RenameProblemKind::NameTaken
                                                          : RenameProblemKind::LinksRefused;
    } catch (const IoError& error) {
        problem.ioCode = error.code();
        if (!fileIdentity(file.at)) {
            problem.kind = RenameProblemKind::Missing;
            problem.path = file.at;
        }
    }
    return problem;
}

std::optional<RenameProblem> moveToTemporary(MovingFile& file)
{
    for (int attempt = 1;; ++attempt) {
        std::optional<RenameProblem> problem = move(file, temporaryBeside(file.rename.from), Place::Temporary);
        if (!problem || problem->kind != RenameProblemKind::NameTaken || attempt == kTemporaryAttempts)
            return problem;
    }
}

// Every file back to its old name; one whose old name is taken meanwhile
// goes to its new one rather than stay on a temporary name.
void takeAllBack(std::vector<MovingFile>& files, std::vector<RenameProblem>& failed)
{
    for (MovingFile& file : files) {
        if (file.place != Place::New)
            continue;
        if (std::optional<RenameProblem> problem = moveToTemporary(file)) {
            problem->nowAt = file.at;
            failed.push_back(*problem);
        }
    }
    for (MovingFile& file : files) {
        if (file.place != Place::Temporary)
            continue;
        std::optional<RenameProblem> problem = move(file, file.rename.from, Place::Old);
        if (!problem)
            continue;
        (void)move(file, file.rename.to, Place::New);
        problem->nowAt = file.at;
        failed.push_back(*problem);
    }
}

} // namespace

RenameResult runRenames(const std::vector<FileRename>& renames, RenameStep& undo)
{
    undo = RenameStep();
    std::vector<MovingFile> files;
    for (const FileRename& rename : renames)
        if (rename.from != rename.to)
            files.push_back({rename, rename.from});

    RenameResult result;
    std::optional<std::size_t> failedFile;
    std::optional<RenameProblem> failure;
    for (std::size_t i = 0; i < files.size() && !failure; ++i)
        if ((failure = moveToTemporary(files[i])))
            failedFile = i;
    for (std::size_t i = 0; i < files.size() && !failure; ++i)
        if ((failure = move(files[i], files[i].rename.to, Place::New)))
            failedFile = i;
    if (failure) {
        result.failed.push_back(*failure);
        takeAllBack(files, result.failed);
        result.failed.front().nowAt = files[*failedFile].at;
    }

    for (const MovingFile& file : files) {
        if (file.place != Place::New)
            continue;
        result.done.push_back(file.rename);
        undo.add(file.rename, fileIdentity(file.rename.to));
    }
    return result;
}
