// SPDX-License-Identifier: GPL-3.0-or-later
#include "undo_steps.h"

#include "id3v2_writing.h"
#include "io_error.h"
#include "undo_refused.h"

std::optional<UndoSteps::Kind> UndoSteps::lastKind() const
{
    if (steps_.empty())
        return std::nullopt;
    return steps_.back().kind;
}

void UndoSteps::add(Kind kind, SeenFile before, SeenFile after, std::optional<Id3v2Change> id3v2)
{
    // Someone else changed the file between the two steps: going back past
    // this one would undo their change.
    if (!steps_.empty() && !(steps_.back().after == before))
        steps_.clear();
    steps_.push_back({kind, std::move(before), std::move(after), std::move(id3v2)});
}

// The end goes back while the ID3v2 tag still has the step's length: the
// file's size then differs from the one before by what the tag grew.
FileSnapshot UndoSteps::endBefore(const Step& step)
{
    FileSnapshot end = step.before.end;
    if (step.id3v2)
        end.size += static_cast<std::int64_t>(step.id3v2->after.size()) -
                    static_cast<std::int64_t>(step.id3v2->before.size());
    return end;
}

void UndoSteps::putBackEnd(BinaryFile& file, const SeenFile& seen, ModificationTime time) const
{
    if (steps_.empty())
        return;
    const Step& step = steps_.back();
    if (step.id3v2 && !(seen.start == step.after.start))
        throw UndoRefused();
    putBackFileEnd(file, seen.end, step.after.end, endBefore(step), time);
}

void UndoSteps::putBackStart(const std::string& path, ModificationTime time) const
{
    if (!lastChangedId3v2())
        return;
    const Step& step = steps_.back();
    const auto putEndForward = [&] { restoreFileEndQuietly(path, step.after.end, time); };
    Id3v2WriteOutcome outcome;
    try {
        outcome = writeId3v2Tag(path, step.id3v2->after, step.id3v2->before, time);
    } catch (const IoError&) {
        putEndForward();
        throw;
    }
    if (outcome == Id3v2WriteOutcome::FileChanged || outcome == Id3v2WriteOutcome::OtherNames) {
        putEndForward();
        throw UndoRefused();
    }
}

std::optional<SeenFile> UndoSteps::endStep(std::optional<SeenFile> now)
{
    if (!steps_.empty())
        steps_.pop_back();
    if (!now)
        steps_.clear(); // what cannot be seen cannot be checked before the next undo
    else if (!steps_.empty())
        steps_.back().after = *now; // its time is new unless kept
    return now;
}
