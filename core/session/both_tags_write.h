// SPDX-License-Identifier: GPL-3.0-or-later
// One write of a file's tags: the ID3v1 tag through the file open for it,
// then, with changes for it, the ID3v2 tag once that file is closed. A
// failure of the second puts the file's end back as it was, so that a
// failed write leaves the whole file as it was. Shared by the one-file
// session and the folder's batch.
#pragma once

#include "file_layer.h"
#include "id3v2_rewrite.h"
#include "id3v2_writing.h"
#include "seen_file.h"
#include "tag_fields.h"
#include "tag_io.h"
#include "undo_steps.h"

#include <optional>
#include <string>

class BothTagsWrite {
public:
    BothTagsWrite(TagContent content, std::optional<Id3v2Changes> changes);

    // The check before the write must see the file's start too.
    bool writesStart() const { return changes_.has_value(); }
    // Through the file open for reading and writing, which seen saw just
    // before; may be made again after a KeptTimeRefused. Throws as writeTag.
    // Without the look after it, the ID3v1 write leaves after() empty.
    void writeEnd(BinaryFile& file, const SeenFile& seen, ModificationTime time,
                  LookAfterWrite look = LookAfterWrite::Yes);
    // Then, the file closed. Throws IoError, the end put back.
    void writeStart(const std::string& path, ModificationTime time);

    // The file as the write left it; none when it cannot be seen.
    const std::optional<SeenFile>& after() const { return after_; }
    // Why the ID3v2 tag was left alone, when it could not be written back.
    std::optional<Id3v2RewriteRefusal> refusal() const { return rewrite_.refusal; }
    // What became of the ID3v2 write; nullopt when none was made.
    std::optional<Id3v2WriteOutcome> id3v2Outcome() const { return outcome_; }
    // The ID3v2 tag before and after, for the undo step, when the write
    // changed it; moved out.
    std::optional<UndoSteps::Id3v2Change> takeId3v2Change();

private:
    TagContent content_;
    std::optional<Id3v2Changes> changes_;
    std::string oldTag_;
    Id3v2Rewrite rewrite_;
    FileSnapshot endBefore_;
    std::optional<SeenFile> after_;
    std::optional<Id3v2WriteOutcome> outcome_;
};
