// SPDX-License-Identifier: GPL-3.0-or-later
#include "both_tags_write.h"

#include "id3v2_snapshot.h"
#include "tag_record.h"

#include <cstdint>
#include <utility>

BothTagsWrite::BothTagsWrite(TagContent content, std::optional<Id3v2Changes> changes)
    : content_(std::move(content)), changes_(std::move(changes))
{
}

void BothTagsWrite::writeEnd(BinaryFile& file, const SeenFile& seen, ModificationTime time, LookAfterWrite look)
{
    // A tag that reaches into the ID3v1 tag's place is left alone: the two
    // writes would overlap.
    const std::int64_t id3v1From = endsWithTag(seen.end) ? seen.end.size - sizeof(TagRecord) : seen.end.size;
    rewrite_ = {};
    if (changes_) {
        oldTag_ = readId3v2TagBytes(file);
        if (static_cast<std::int64_t>(oldTag_.size()) <= id3v1From)
            rewrite_ = rewriteId3v2Tag(oldTag_, *changes_);
    }
    endBefore_ = seen.end;
    const std::optional<FileSnapshot> end = writeTag(file, seen.end, content_, time, look);
    after_ = end ? std::optional(SeenFile{*end, seen.start}) : std::nullopt;
}

void BothTagsWrite::writeStart(const std::string& path, ModificationTime time)
{
    if (rewrite_.tag.empty() || rewrite_.tag == oldTag_)
        return;
    try {
        outcome_ = writeId3v2Tag(path, oldTag_, rewrite_.tag, time);
    } catch (...) {
        restoreFileEndQuietly(path, endBefore_, time);
        throw;
    }
    after_ = seeFileOrNone(path);
}

std::optional<UndoSteps::Id3v2Change> BothTagsWrite::takeId3v2Change()
{
    if (outcome_ != Id3v2WriteOutcome::InPlace && outcome_ != Id3v2WriteOutcome::NewFile)
        return std::nullopt;
    return UndoSteps::Id3v2Change{std::move(oldTag_), std::move(rewrite_.tag)};
}
