// SPDX-License-Identifier: GPL-3.0-or-later
#include "id3v2_writing.h"

#include "file_layer.h"
#include "file_replacement.h"
#include "io_error.h"
#include "kept_time.h"

#include <algorithm>

namespace {

// The audio is copied a piece at a time, whatever its size.
constexpr std::size_t kCopyPiece = 1024 * 1024;

bool startsWith(BinaryFile& file, std::string_view tag)
{
    if (file.size() < static_cast<std::int64_t>(tag.size()))
        return false;
    std::string start(tag.size(), '\0');
    file.seek(0);
    file.readExact(start.data(), start.size());
    return start == tag;
}

Id3v2WriteOutcome writeInPlace(const std::string& path, std::string_view oldTag, std::string_view newTag,
                               ModificationTime time)
{
    BinaryFile file(path, BinaryFile::Access::ReadWrite);
    if (!startsWith(file, oldTag))
        return Id3v2WriteOutcome::FileChanged;
    const auto differs = std::mismatch(oldTag.begin(), oldTag.end(), newTag.begin());
    if (differs.first == oldTag.end()) {
        file.close();
        return Id3v2WriteOutcome::InPlace;
    }
    const auto from = static_cast<std::size_t>(differs.first - oldTag.begin());
    const auto lastSame = std::mismatch(oldTag.rbegin(), oldTag.rend(), newTag.rbegin());
    const std::size_t length = oldTag.size() - static_cast<std::size_t>(lastSame.first - oldTag.rbegin()) - from;
    KeptTime keptTime(file, time);
    try {
        file.seek(static_cast<std::int64_t>(from));
        file.writeExact(newTag.data() + from, length);
    } catch (const IoError&) {
        try {
            file.seek(static_cast<std::int64_t>(from));
            file.writeExact(oldTag.data() + from, length);
        } catch (const IoError&) {
            // The write's own error is the one to report.
        }
        throw;
    }
    keptTime.restore();
    file.close();
    return Id3v2WriteOutcome::InPlace;
}

Id3v2WriteOutcome writeNewFile(const std::string& path, std::string_view oldTag, std::string_view newTag,
                               ModificationTime time)
{
    if (!fileNames(path).single())
        return Id3v2WriteOutcome::OtherNames;
    // Opened for writing, though only read: a file made read-only stays
    // as it is, as it would for a write in place.
    BinaryFile old(path, BinaryFile::Access::ReadWrite);
    if (!startsWith(old, oldTag))
        return Id3v2WriteOutcome::FileChanged;
    ReplacementFile replacement(path);
    BinaryFile& file = replacement.file();
    file.writeExact(newTag.data(), newTag.size());
    const std::int64_t size = old.size();
    std::string piece;
    for (auto at = static_cast<std::int64_t>(oldTag.size()); at < size;) {
        piece.resize(static_cast<std::size_t>(std::min<std::int64_t>(kCopyPiece, size - at)));
        old.readExact(piece.data(), piece.size());
        file.writeExact(piece.data(), piece.size());
        at += static_cast<std::int64_t>(piece.size());
    }
    if (time == ModificationTime::Keep)
        file.setModificationTime(old.modificationTime());
    // Windows replaces only a file that no handle holds.
    old.close();
    replacement.replaceTarget();
    return Id3v2WriteOutcome::NewFile;
}

} // namespace

Id3v2WriteOutcome writeId3v2Tag(const std::string& path, std::string_view oldTag, std::string_view newTag,
                                ModificationTime time)
{
    if (newTag.size() == oldTag.size())
        return writeInPlace(path, oldTag, newTag, time);
    return writeNewFile(path, oldTag, newTag, time);
}
