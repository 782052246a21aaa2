// SPDX-License-Identifier: GPL-3.0-or-later
#include "undo_steps.h"

std::optional<UndoSteps::Kind> UndoSteps::lastKind() const
{
    if (steps_.empty())
        return std::nullopt;
    return steps_.back().kind;
}

void UndoSteps::add(Kind kind, FileSnapshot before, FileSnapshot after)
{
    // Someone else changed the file between the two steps: going back past
    // this one would undo their change.
    if (!steps_.empty() && !(steps_.back().after == before))
        steps_.clear();
    steps_.push_back({kind, std::move(before), std::move(after)});
}

std::optional<FileSnapshot> UndoSteps::undoLast(BinaryFile& file, const FileSnapshot& seen, ModificationTime time)
{
    if (steps_.empty())
        return seen;
    const Step& step = steps_.back();
    putBackFileEnd(file, seen, step.after, step.before, time);
    steps_.pop_back();
    // Its bytes are those the step below left; its time is new unless kept.
    std::optional<FileSnapshot> now = snapshotOrNone(file);
    if (!now)
        steps_.clear(); // what cannot be seen cannot be checked before the next undo
    else if (!steps_.empty())
        steps_.back().after = *now;
    return now;
}
