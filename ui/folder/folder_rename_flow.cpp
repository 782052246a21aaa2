// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_rename_flow.h"

#include "file_renames.h"
#include "interactions.h"
#include "path_parts.h"
#include "qt_text.h"
#include "rename_problem_text.h"

#include <QStringList>

namespace {

// What failed, one line a file, and where a file stays that could not get
// its old name back either.
QString failuresText(const std::vector<RenameProblem>& failed, const FolderEdits& edits)
{
    QStringList lines;
    for (const RenameProblem& problem : failed) {
        // Both values go in through one arg() call, so a file name that itself holds "%2" is not
        // taken for a placeholder.
        QString line = QStringLiteral("%1 : %2")
                           .arg(fromNativePath(fileNamePart(edits.row(problem.row).path)),
                                renameProblemText(problem));
        // During an undo the row's path is still the name the rename gave, so a file that merely
        // stayed there adds nothing; one left under a third name has it told.
        if (!problem.nowAt.empty() && problem.nowAt != edits.row(problem.row).path)
            line += QStringLiteral(" ; le fichier est maintenant « %1 »").arg(fromNativePath(problem.nowAt));
        lines << line;
    }
    return lines.join(u'\n');
}

// The first line of a summary: how many files took the name they were to
// take, when some did not.
QString doneLine(std::size_t done, bool undoing)
{
    // The callers come here when at least one file failed, hence "les autres non". Zero and one
    // have wordings of their own; 3 gives "3 fichiers renommés ; les autres non :".
    if (done == 0)
        return undoing ? QStringLiteral("Aucun fichier n'a repris son nom :")
                       : QStringLiteral("Aucun fichier n'a été renommé :");
    if (done == 1)
        return undoing ? QStringLiteral("1 fichier a repris son nom ; les autres non :")
                       : QStringLiteral("1 fichier renommé ; les autres non :");
    return (undoing ? QStringLiteral("%1 fichiers ont repris leur nom ; les autres non :")
                    : QStringLiteral("%1 fichiers renommés ; les autres non :"))
        .arg(done);
}

} // namespace

FolderRenameFlow::FolderRenameFlow(FolderEdits& edits, Interactions& interactions, Renamed renamed)
    : edits_(edits), interactions_(interactions), renamed_(std::move(renamed))
{
}

// Takes the moves that succeeded, from rename() and undo() alike, so the row of a file that failed
// keeps its path. The callback may be unset, and calling an empty std::function would throw.
std::vector<std::size_t> FolderRenameFlow::follow(const std::vector<FileRename>& done)
{
    std::vector<std::size_t> rows;
    for (const FileRename& r : done) {
        edits_.renameRow(r.row, r.to);
        if (renamed_)
            renamed_(r.from, r.to);
        rows.push_back(r.row);
    }
    return rows;
}

// An empty plan, a single problem in the check or the user's refusal ends this before a file
// moves, and undo_ then keeps the earlier step.
std::vector<std::size_t> FolderRenameFlow::rename(const std::vector<FileRename>& plan)
{
    if (plan.empty())
        return {};
    // The folder may have changed since the preview.
    if (const std::vector<RenameProblem> problems = checkRenames(plan); !problems.empty()) {
        interactions_.showSummary(QStringLiteral("Aucun fichier n'a été renommé :\n") + failuresText(problems, edits_),
                                  true);
        return {};
    }
    if (!interactions_.askToRename(plan.size()))
        return {};
    RenameStep step;
    const RenameResult result = runRenames(plan, step);
    // The summary is made before follow() changes the rows, so its lines give the files' old
    // names.
    if (!result.failed.empty())
        interactions_.showSummary(doneLine(result.done.size(), false) + u'\n' + failuresText(result.failed, edits_),
                                  true);
    // Replaces the earlier step, even after a partial failure, so that the files that did move can
    // be taken back. If none moved, canUndo() is false because the step is empty.
    undo_ = std::move(step);
    return follow(result.done);
}

std::vector<std::size_t> FolderRenameFlow::undo()
{
    if (!canUndo())
        return {};
    const RenameResult result = undo_->undo();
    // A step that still holds moves is kept, and canUndo() stays true for another try.
    if (undo_->empty())
        undo_.reset();
    const std::vector<std::size_t> rows = follow(result.done);
    if (!result.failed.empty())
        interactions_.showSummary(doneLine(result.done.size(), true) + u'\n' + failuresText(result.failed, edits_),
                                  true);
    return rows;
}
