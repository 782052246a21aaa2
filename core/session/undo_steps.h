// SPDX-License-Identifier: GPL-3.0-or-later
// The way back through the writes and removals made to one file: each step
// keeps the file's end as it was before and as the step left it, and the
// ID3v2 tag that a write changed, so that both can be put back byte for
// byte, and refused when someone else changed the file since.
#pragma once

#include "seen_file.h"
#include "tag_io.h"

#include <optional>
#include <string>
#include <vector>

class UndoSteps {
public:
    enum class Kind { WriteTag, RemoveTag };
    // The whole ID3v2 tag before and after a write that changed it.
    struct Id3v2Change {
        std::string before;
        std::string after;
    };

    bool empty() const { return steps_.empty(); }
    std::size_t size() const { return steps_.size(); }
    // What the next undo takes back.
    std::optional<Kind> lastKind() const;

    void add(Kind kind, SeenFile before, SeenFile after, std::optional<Id3v2Change> id3v2 = std::nullopt);
    void clear() { steps_.clear(); }

    // The last step wrote into the ID3v2 tag.
    bool lastChangedId3v2() const { return !steps_.empty() && steps_.back().id3v2.has_value(); }

    // An undo in up to three parts. First, through the file open for
    // reading and writing that \p seen saw just before, the file's end as it
    // was before the last step: UndoRefused, with nothing written, when the
    // file is no longer as the step left it (its ID3v2 tag too, when the
    // step wrote it); IoError when it cannot be changed.
    void putBackEnd(BinaryFile& file, const SeenFile& seen, ModificationTime time) const;
    // Then, when the step changed it, the ID3v2 tag, the file closed: a
    // failure puts the end forward again and throws IoError, or UndoRefused
    // when the tag is no longer the step's.
    void putBackStart(const std::string& path, ModificationTime time) const;
    // Last, the step ends; the step below now starts from the file as this
    // left it, \p now, which is returned: none when it cannot be seen, and
    // the steps end.
    std::optional<SeenFile> endStep(std::optional<SeenFile> now);

private:
    struct Step {
        Kind kind;
        SeenFile before;
        SeenFile after;
        std::optional<Id3v2Change> id3v2;
    };
    static FileSnapshot endBefore(const Step& step);
    std::vector<Step> steps_;
};
