// SPDX-License-Identifier: GPL-3.0-or-later
#include "tag_io.h"

#include "file_layer.h"
#include "io_error.h"
#include "tag_record.h"

namespace {

constexpr std::int64_t kTagSize = sizeof(TagRecord);

TagRecord readLastBlock(BinaryFile& file, std::int64_t size)
{
    TagRecord record;
    file.seek(size - kTagSize);
    file.readExact(&record, sizeof record);
    return record;
}

// Puts back what stood at the tag's place before a failed write: the old tag,
// or nothing at all when the tag was being added.
void undoFailedWrite(BinaryFile& file, std::int64_t size, bool hadTag, const TagRecord& old)
{
    try {
        if (hadTag) {
            file.seek(size - kTagSize);
            file.writeExact(&old, sizeof old);
        } else {
            file.truncate(size);
        }
    } catch (const IoError&) {
        // The write's own error is the one to report.
    }
}

} // namespace

TagTexts readTag(const std::string& path)
{
    // Reading asks no more than it needs: a read-only file shows its tag.
    BinaryFile file(path, BinaryFile::Access::Read);
    const TagRecord record = readLastBlock(file, file.size());
    file.close();
    return isTag(record) ? readTagTexts(record) : TagTexts{};
}

void writeTag(const std::string& path, const TagTexts& texts)
{
    BinaryFile file(path, BinaryFile::Access::ReadWrite);
    const std::int64_t size = file.size();
    const TagRecord old = readLastBlock(file, size);
    const bool hadTag = isTag(old);
    file.seek(hadTag ? size - kTagSize : size);

    const TagRecord record = buildTag(texts, hadTag ? trackNumber(old) : 0);
    try {
        file.writeExact(&record, sizeof record);
    } catch (const IoError&) {
        undoFailedWrite(file, size, hadTag, old);
        throw;
    }
    file.close();
}
