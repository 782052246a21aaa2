// SPDX-License-Identifier: GPL-3.0-or-later
// The way back through the writes and removals made to one file: each step
// keeps the file's end as it was before and as the step left it, so that it
// can be put back byte for byte, and refused when someone else changed the
// file since.
#pragma once

#include "file_snapshot.h"
#include "tag_io.h"

#include <optional>
#include <string>
#include <vector>

class UndoSteps {
public:
    enum class Kind { WriteTag, RemoveTag };

    bool empty() const { return steps_.empty(); }
    std::size_t size() const { return steps_.size(); }
    // What the next undo takes back.
    std::optional<Kind> lastKind() const;

    void add(Kind kind, FileSnapshot before, FileSnapshot after);
    void clear() { steps_.clear(); }

    // Puts the file back as it was before the last step, which then ends,
    // through the file open for reading and writing that \p seen saw just
    // before; the step below it now starts from the file as this left it,
    // which is returned: none when it cannot be seen, and the steps end.
    // UndoRefused, with nothing written, when the file is no longer as the
    // step left it; IoError when the file cannot be changed.
    std::optional<FileSnapshot> undoLast(BinaryFile& file, const FileSnapshot& seen, ModificationTime time);

private:
    struct Step {
        Kind kind;
        FileSnapshot before;
        FileSnapshot after;
    };
    std::vector<Step> steps_;
};
