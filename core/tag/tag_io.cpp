// SPDX-License-Identifier: GPL-3.0-or-later
#include "tag_io.h"

#include "file_layer.h"
#include "io_error.h"
#include "kept_time.h"
#include "tag_record.h"
#include "undo_refused.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

constexpr std::int64_t kTagSize = sizeof(TagRecord);

// Puts back what stood at the tag's place before a failed write: the old tag,
// or nothing at all when the tag was being added.
void undoFailedWrite(BinaryFile& file, std::int64_t size, const std::optional<TagRecord>& old)
{
    try {
        if (old) {
            file.seek(size - kTagSize);
            file.writeExact(&*old, sizeof *old);
        } else {
            file.truncate(size);
        }
    } catch (const IoError&) {
        // The write's own error is the one to report.
    }
}

std::int64_t startOfLastBytes(const FileSnapshot& seen)
{
    return seen.size - static_cast<std::int64_t>(seen.lastBytes.size());
}

// The file's size and last bytes made those a snapshot saw.
void giveEnd(BinaryFile& file, const FileSnapshot& wanted)
{
    file.seek(startOfLastBytes(wanted));
    file.writeExact(wanted.lastBytes.data(), wanted.lastBytes.size());
    file.truncate(wanted.size);
}

// Where the way back from the file as \p now saw it to the size and end
// that \p old saw starts to write old's bytes. A step changes no byte before
// the last ones it leaves, so none of those is the way back's to write: an
// appended tag is only cut off, and a byte that another program changed just
// before it stays. None when the way back would cut or write a byte that now
// did not see, or leave a gap between those and what it writes.
std::optional<std::int64_t> giveBackFrom(const FileSnapshot& now, const FileSnapshot& old)
{
    const std::int64_t seenFrom = startOfLastBytes(now);
    const std::int64_t from = std::max(seenFrom, startOfLastBytes(old));
    if (old.size < seenFrom || from > now.size)
        return std::nullopt;
    return from;
}

void giveBack(BinaryFile& file, const FileSnapshot& now, const FileSnapshot& old, std::int64_t from)
{
    if (from < old.size) {
        const auto skipped = static_cast<std::size_t>(from - startOfLastBytes(old));
        file.seek(from);
        file.writeExact(old.lastBytes.data() + skipped, old.lastBytes.size() - skipped);
    }
    if (old.size < now.size)
        file.truncate(old.size);
}

std::optional<TagRecord> tagIn(const FileSnapshot& seen)
{
    TagRecord record;
    if (seen.lastBytes.size() != sizeof record)
        return std::nullopt;
    std::memcpy(&record, seen.lastBytes.data(), sizeof record);
    return isTag(record) ? std::optional(record) : std::nullopt;
}

// The tag in the last bytes seen; a file shorter than a tag is refused, as a
// seek before its start.
std::optional<TagRecord> endTagOf(const FileSnapshot& seen)
{
    if (seen.size < kTagSize)
        throw IoError(io_code::NegativeSeek);
    return tagIn(seen);
}

// The file's end is the tag just written through this handle, which is not
// read back, unless another program changed the file's size meanwhile.
FileSnapshot seenAfterWrite(BinaryFile& file, std::int64_t end, const TagRecord& record)
{
    FileSnapshot seen;
    seen.size = file.size();
    if (seen.size != end)
        return takeSnapshot(file);
    seen.modified = file.modificationTime();
    seen.lastBytes.assign(reinterpret_cast<const char*>(&record), sizeof record);
    return seen;
}

} // namespace

TagContent readTag(const FileSnapshot& seen)
{
    const std::optional<TagRecord> tag = endTagOf(seen);
    return tag ? readTagContent(*tag) : TagContent{};
}

bool endsWithTag(const FileSnapshot& seen) { return tagIn(seen).has_value(); }

TagContent readTag(const std::string& path)
{
    // Reading asks no more than it needs: a read-only file shows its tag.
    return readTag(takeSnapshot(path));
}

std::optional<FileSnapshot> writeTag(BinaryFile& file, const FileSnapshot& seen, const TagContent& content,
                                     ModificationTime time, LookAfterWrite look)
{
    const std::optional<TagRecord> old = endTagOf(seen);
    const TagRecord record = buildTag(content);
    KeptTime keptTime(file, time);
    const std::int64_t at = old ? seen.size - kTagSize : seen.size;
    file.seek(at);
    try {
        file.writeExact(&record, sizeof record);
    } catch (const IoError&) {
        undoFailedWrite(file, seen.size, old);
        throw;
    }
    keptTime.restore();
    if (look == LookAfterWrite::No)
        return std::nullopt;
    try {
        return seenAfterWrite(file, at + kTagSize, record);
    } catch (const IoError&) {
        return std::nullopt;
    }
}

void writeTag(const std::string& path, const TagContent& content, ModificationTime time)
{
    BinaryFile file(path, BinaryFile::Access::ReadWrite);
    writeTag(file, takeSnapshot(file), content, time);
    file.close();
}

void writeTag(const std::string& path, const TagTexts& texts) { writeTag(path, TagContent{texts}); }

bool removeTag(BinaryFile& file, const FileSnapshot& seen, ModificationTime time)
{
    if (!endTagOf(seen))
        return false;
    KeptTime keptTime(file, time);
    file.truncate(seen.size - kTagSize);
    keptTime.restore();
    return true;
}

bool removeTag(const std::string& path, ModificationTime time)
{
    BinaryFile file(path, BinaryFile::Access::ReadWrite);
    const bool removed = removeTag(file, takeSnapshot(file), time);
    file.close();
    return removed;
}

void putBackFileEnd(BinaryFile& file, const FileSnapshot& seen, const FileSnapshot& expected,
                    const FileSnapshot& old, ModificationTime time)
{
    const std::optional<std::int64_t> from = giveBackFrom(expected, old);
    if (!from || !(seen == expected))
        throw UndoRefused();
    KeptTime keptTime(file, time);
    try {
        giveBack(file, expected, old, *from);
    } catch (const IoError&) {
        try {
            giveEnd(file, expected);
        } catch (const IoError&) {
            // The first error is the one to report.
        }
        throw;
    }
    keptTime.restoreTo(old.modified);
}

void restoreFileEndQuietly(const std::string& path, const FileSnapshot& wanted, ModificationTime time)
{
    try {
        BinaryFile file(path, BinaryFile::Access::ReadWrite);
        const FileSnapshot now = takeSnapshot(file);
        putBackFileEnd(file, now, now, wanted, time);
        file.close();
    } catch (const std::exception&) {
        // The first failure is the one to report.
    }
}

void putBackFileEnd(const std::string& path, const FileSnapshot& expected, const FileSnapshot& old,
                    ModificationTime time)
{
    BinaryFile file(path, BinaryFile::Access::ReadWrite);
    putBackFileEnd(file, takeSnapshot(file), expected, old, time);
    file.close();
}
