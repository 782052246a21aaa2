// SPDX-License-Identifier: GPL-3.0-or-later
#include "undo_steps.h"

#include "io_error.h"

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

void UndoSteps::undoLast(const std::string& path, ModificationTime time)
{
    if (steps_.empty())
        return;
    const Step& step = steps_.back();
    putBackFileEnd(path, step.after, step.before, time);
    steps_.pop_back();
    if (steps_.empty())
        return;
    // Its bytes are those the step below left; its time is new unless kept.
    try {
        steps_.back().after = takeSnapshot(path);
    } catch (const IoError&) {
        // What cannot be seen cannot be checked before the next undo.
        steps_.clear();
    }
}
