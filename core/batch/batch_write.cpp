// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch_write.h"

#include "id3v2_snapshot.h"
#include "io_error.h"
#include "kept_time_refused.h"

#include <algorithm>
#include <memory>
#include <utility>

// Writes the changed rows into their files in several passes over one list of targets. run builds
// the list, looks at every file, settles changed files and kept dates, prepares the ID3v2 changes,
// and only then writes. targets_, outcome_.files and held_ share one index per file; marking a
// file Failed or LeftOut takes it out of the passes that follow, since they go by stillToWrite. A
// file opened for its look may stay open until its write, but any question closes them all, and
// writeFile then opens and checks each one again.
BatchWrite::BatchWrite(FolderEdits& edits, BatchQuestions& questions, BatchOptions options)
    : edits_(edits), questions_(questions), options_(std::move(options)), held_(0)
{
}

BatchOutcome BatchWrite::run()
{
    targets_.clear();
    outcome_ = {};
    for (const std::size_t row : edits_.changedRows()) {
        const FolderRow& read = edits_.row(row);
        const Id3v2Edits typed = edits_.id3v2Edits(row);
        const bool anyTyped = std::any_of(typed.begin(), typed.end(), [](const auto& text) { return text.has_value(); });
        Target target;
        target.row = row;
        // All four must hold before the ID3v2 tag is touched: the option, a look that has come, no
        // refusal from it, and at least one field typed by the user.
        target.wantsStart = options_.writeId3v2 && read.id3v2LookedAt && !read.id3v2Refusal && anyTyped;
        // Kept for the result, so that a row whose ID3v1 tag alone is written can still say why
        // the other was left.
        if (options_.writeId3v2 && anyTyped)
            target.knownRefusal = read.id3v2Refusal;
        target.expected = read.seen;
        targets_.push_back(std::move(target));
        outcome_.files.push_back(fileResult(row, read.path));
    }
    held_ = HeldFiles(targets_.size());
    lookAtFiles();
    if (!settleChangedFiles()) {
        held_.closeAll();
        // The look may already have marked some files Failed. A cancelled write reports them all
        // as NotReached, without a failure.
        for (BatchFileResult& file : outcome_.files)
            file = fileResult(file.row, file.path);
        outcome_.cancelled = true;
        // outcome_ is a member, so a plain return would copy it.
        return std::move(outcome_);
    }
    // Dates are settled before the frames are read: a file left out for its date is then neither
    // read for its frames nor asked about.
    settleKeptDates();
    prepareId3v2();
    writeFiles();
    return std::move(outcome_);
}

// The start only where the write may change it: a look at the ID3v2 tag
// costs reads that the ID3v1 write does without.
SeenFile BatchWrite::see(BinaryFile& file, const Target& target) const
{
    if (target.wantsStart)
        return seeFile(file);
    // The row's own start stands in for the one not read, so only the end can make this differ
    // from what is expected.
    return SeenFile{takeSnapshot(file), edits_.row(target.row).seen.start};
}

void BatchWrite::lookAtFiles()
{
    for (std::size_t i = 0; i < targets_.size(); ++i)
        lookAt(i);
}

// One open for the check and, when it is kept, the write. The date is
// tried with the time the file already has, as the write would try it.
void BatchWrite::lookAt(std::size_t i)
{
    Target& target = targets_[i];
    try {
        auto file = std::make_unique<BinaryFile>(edits_.row(target.row).path, BinaryFile::Access::ReadWrite);
        // Any IoError here marks the target Failed, so seen is set for every target that
        // stillToWrite lets through later. The passes that dereference it depend on that.
        target.seen = see(*file, target);
        if (options_.keepModificationTime)
            target.dateKeepable = file->trySetModificationTime(target.seen->end.modified);
        held_.keepOrClose(i, std::move(file));
    } catch (const IoError& error) {
        fail(i, {FileFailure::Kind::Io, error.code()});
    }
}

std::vector<std::string> BatchWrite::pathsOf(const std::vector<std::size_t>& targets) const
{
    std::vector<std::string> paths;
    for (const std::size_t i : targets)
        paths.push_back(edits_.row(targets_[i].row).path);
    return paths;
}

// Comes before each question. With the held files closed, take has nothing to give writeFile,
// which opens the file anew and so notices a change made while the question was waiting.
void BatchWrite::asked() { held_.closeAll(); }

// False when the user cancels the whole write.
bool BatchWrite::settleChangedFiles()
{
    std::vector<std::size_t> changed;
    // stillToWrite has to come first: a target whose look failed may have no seen to dereference.
    for (std::size_t i = 0; i < targets_.size(); ++i)
        if (stillToWrite(i) && !(*targets_[i].seen == targets_[i].expected))
            changed.push_back(i);
    if (changed.empty())
        return true;
    asked();
    const BatchQuestions::ChangedFilesAnswer answer = questions_.askAboutChangedFiles(pathsOf(changed));
    if (answer == BatchQuestions::ChangedFilesAnswer::Cancel)
        return false;
    for (const std::size_t i : changed) {
        // What was just seen becomes what is expected. The user's answer covers the change found
        // now; one made after it still ends as ChangedSince if the file had to be reopened.
        if (answer == BatchQuestions::ChangedFilesAnswer::WriteAnyway)
            targets_[i].expected = *targets_[i].seen;
        else
            outcome_.files[i].outcome = FileOutcome::LeftOut;
    }
    return true;
}

void BatchWrite::settleKeptDates()
{
    const ModificationTime wanted = options_.keepModificationTime ? ModificationTime::Keep : ModificationTime::Update;
    std::vector<std::size_t> refused;
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        targets_[i].time = wanted;
        // dateKeepable stays true unless lookAt tried the date, so without the option no file is
        // refused and no question asked.
        if (stillToWrite(i) && !targets_[i].dateKeepable)
            refused.push_back(i);
    }
    if (refused.empty())
        return;
    asked();
    const bool without = questions_.askToChangeWithoutKeptDate(EditingQuestions::FileChange::WriteTag, pathsOf(refused));
    for (const std::size_t i : refused) {
        if (without)
            targets_[i].time = ModificationTime::Update;
        else
            outcome_.files[i].outcome = FileOutcome::LeftOut;
    }
}

// The frames are read, as the one-file write reads them, before the
// question about those that the write would shorten.
void BatchWrite::prepareId3v2()
{
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        Target& target = targets_[i];
        // changes stays empty for these targets, and BothTagsWrite is given no ID3v2 changes for
        // them.
        if (!target.wantsStart || !stillToWrite(i))
            continue;
        try {
            const Id3v2Texts frames = framesBeforeWrite(edits_.row(target.row).path);
            target.changes = askedId3v2Changes(edits_.id3v2Edits(target.row), frames, edits_.commentWidth(target.row),
                                               edits_.codePage(),
                                               [&](const EditingQuestions::LongId3v2Text& text) { return askLongText(text); });
        } catch (const IoError& error) {
            fail(i, {FileFailure::Kind::Io, error.code()});
        }
    }
}

bool BatchWrite::askLongText(const EditingQuestions::LongId3v2Text& text)
{
    // The first answer is stored and serves the rest: of three frames that are too long, the first
    // asks and the other two get the same answer.
    if (!longTextAnswer_) {
        asked();
        longTextAnswer_ = questions_.askToWriteLongId3v2Texts(text, edits_.codePage());
    }
    return *longTextAnswer_;
}

void BatchWrite::writeFiles()
{
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        // Files after the stop keep NotReached, and their rows keep their edits.
        if (options_.stop && options_.stop())
            break;
        if (stillToWrite(i))
            writeFile(i);
        // Files that failed or were left out count as well: with three targets and the second left
        // out, the calls are still 1, 2 and 3 of 3.
        if (options_.progress)
            options_.progress(i + 1, targets_.size());
    }
    held_.closeAll();
}

// A file held since its check is written as it was seen; one closed since
// is seen anew, and refused when it changed meanwhile.
void BatchWrite::writeFile(std::size_t i)
{
    Target& target = targets_[i];
    const std::string& path = edits_.row(target.row).path;
    try {
        std::unique_ptr<BinaryFile> file = held_.take(i);
        SeenFile seen = *target.seen;
        if (!file) {
            file = std::make_unique<BinaryFile>(path, BinaryFile::Access::ReadWrite);
            seen = see(*file, target);
            // Compared with expected, not with the earlier seen: that is what the table read, or
            // what the user agreed to overwrite.
            if (!(seen == target.expected))
                return fail(i, {FileFailure::Kind::ChangedSince});
        }
        BothTagsWrite both(edits_.shownContent(target.row), target.changes);
        both.writeEnd(*file, seen, target.time);
        file->close();
        both.writeStart(path, target.time);
        // Reached only when nothing above has thrown, so a failed file adds no undo step and its
        // row keeps its edits.
        written(i, seen, both);
    } catch (const KeptTimeRefused&) {
        fail(i, {FileFailure::Kind::KeptDate});
    } catch (const IoError& error) {
        fail(i, {FileFailure::Kind::Io, error.code()});
    }
}

void BatchWrite::written(std::size_t i, const SeenFile& before, BothTagsWrite& both)
{
    const Target& target = targets_[i];
    BatchFileResult& result = outcome_.files[i];
    result.outcome = FileOutcome::Done;
    // A refusal met during this write goes before the one known from the look.
    result.id3v2Refusal = both.refusal() ? both.refusal() : target.knownRefusal;
    result.id3v2Write = both.id3v2Outcome();
    const FolderRow& row = edits_.row(target.row);
    // Without the state after the write an undo has nothing to compare the file with, so no step
    // is added and the row is read from the disk.
    if (!both.after()) {
        edits_.replaceRow(target.row, readFolderRow(row.path));
        return;
    }
    std::optional<UndoSteps::Id3v2Change> id3v2 = both.takeId3v2Change();
    FolderRow now = rowAsWritten(row, *both.after(), both.refusal(), id3v2.has_value());
    UndoSteps steps;
    steps.add(UndoSteps::Kind::WriteTag, before, *both.after(), std::move(id3v2));
    undo_.add(target.row, row.path, std::move(steps));
    // Comes last because row refers to the entry that is overwritten here, and its path is still
    // needed above.
    edits_.replaceRow(target.row, std::move(now));
}

// Only the outcome changes; the row and its edits are not touched.
void BatchWrite::fail(std::size_t i, FileFailure failure)
{
    outcome_.files[i].outcome = FileOutcome::Failed;
    outcome_.files[i].failure = failure;
}
