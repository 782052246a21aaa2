// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch_undo.h"

#include "io_error.h"
#include "kept_time_refused.h"
#include "undo_refused.h"

#include <utility>

// Puts back what one write of the folder changed, from the steps that add collected. undo first
// asks about edits not written, then runs putBackOne over files_ in order, and at the end asks
// once about the dates that could not be kept. outcome.files gets one entry per file at the same
// index as in files_, and the later loops rely on that. files_ then shrinks to the files that can
// still go back, and the other rows are read anew.
void BatchUndo::add(std::size_t row, std::string path, UndoSteps steps)
{
    files_.push_back({row, std::move(path), std::move(steps)});
}

std::vector<std::string> BatchUndo::pathsWithEdits(const FolderEdits& edits) const
{
    std::vector<std::string> paths;
    for (const File& file : files_)
        if (edits.isChanged(file.row))
            paths.push_back(file.path);
    return paths;
}

// As the one-file undo: the end through one open, checked there, then the
// ID3v2 tag once the file is closed.
void BatchUndo::putBack(File& file, const FolderEdits& edits, ModificationTime time)
{
    // When the step left the ID3v2 tag alone, the start the row remembers is passed on and only
    // the end is looked at.
    const bool id3v2Changed = file.steps.lastChangedId3v2();
    BinaryFile binary(file.path, BinaryFile::Access::ReadWrite);
    const SeenFile seen =
        id3v2Changed ? seeFile(binary) : SeenFile{takeSnapshot(binary), edits.row(file.row).seen.start};
    file.steps.putBackEnd(binary, seen, time);
    binary.close();
    file.steps.putBackStart(file.path, time);
}

void BatchUndo::putBackOne(File& file, const FolderEdits& edits, ModificationTime time, BatchFileResult& result)
{
    try {
        putBack(file, edits, time);
        result.outcome = FileOutcome::Done;
    } catch (const UndoRefused&) {
        result = fileResult(file.row, file.path, FileOutcome::Failed, FileFailure{FileFailure::Kind::ChangedSince});
    } catch (const KeptTimeRefused&) {
        result = fileResult(file.row, file.path, FileOutcome::Failed, FileFailure{FileFailure::Kind::KeptDate});
    } catch (const IoError& error) {
        result = fileResult(file.row, file.path, FileOutcome::Failed, FileFailure{FileFailure::Kind::Io, error.code()});
    }
}

BatchOutcome BatchUndo::undo(FolderEdits& edits, BatchQuestions& questions, const BatchOptions& options)
{
    BatchOutcome outcome;
    const std::vector<std::string> withEdits = pathsWithEdits(edits);
    // Nothing has been opened yet: on a refusal files_ keeps all its steps and the outcome lists
    // no files.
    if (!withEdits.empty() && !questions.askDropEdits(withEdits)) {
        outcome.cancelled = true;
        return outcome;
    }
    const ModificationTime time = options.keepModificationTime ? ModificationTime::Keep : ModificationTime::Update;
    std::vector<std::size_t> dateRefused;
    for (std::size_t i = 0; i < files_.size(); ++i) {
        File& file = files_[i];
        // The entry goes in before the stop is checked, so that a file not reached has one too and
        // the indexes stay aligned. Three files with a stop after the first give Done, NotReached,
        // NotReached.
        outcome.files.push_back(fileResult(file.row, file.path));
        if (options.stop && options.stop())
            continue;
        putBackOne(file, edits, time, outcome.files.back());
        if (outcome.files.back().failure == FileFailure{FileFailure::Kind::KeptDate})
            dateRefused.push_back(i);
        if (options.progress)
            options.progress(i + 1, files_.size());
    }
    // A date that cannot be kept is found before anything is written: those
    // files are still as the write left them, and are asked about once.
    if (!dateRefused.empty()) {
        std::vector<std::string> paths;
        for (const std::size_t i : dateRefused)
            paths.push_back(files_[i].path);
        const bool without = questions.askToChangeWithoutKeptDate(EditingQuestions::FileChange::Undo, paths);
        // i counts in files_ and in outcome.files alike, so the second try writes into the entry
        // of the first.
        for (const std::size_t i : dateRefused) {
            if (without)
                putBackOne(files_[i], edits, ModificationTime::Update, outcome.files[i]);
            else
                outcome.files[i] = fileResult(files_[i].row, files_[i].path, FileOutcome::LeftOut);
        }
    }
    // The files not reached, or left out, can still go back later.
    std::vector<File> left;
    // Done and Failed both end the step. Their rows are read from the disk again, and replaceRow
    // drops the edits that the user agreed to lose.
    for (std::size_t i = 0; i < files_.size(); ++i) {
        const BatchFileResult& result = outcome.files[i];
        if (result.outcome == FileOutcome::NotReached || result.outcome == FileOutcome::LeftOut)
            left.push_back(std::move(files_[i]));
        else
            edits.replaceRow(result.row, readFolderRow(result.path));
    }
    files_ = std::move(left);
    return outcome;
}
