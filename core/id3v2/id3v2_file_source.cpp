// SPDX-License-Identifier: GPL-3.0-or-later
#include "id3v2_file_source.h"

#include <algorithm>

Id3v2FileSource::Id3v2FileSource(const std::string& path)
    : owned_(std::in_place, path, BinaryFile::Access::Read), file_(*owned_), size_(file_.size())
{
}

Id3v2FileSource::Id3v2FileSource(BinaryFile& file) : file_(file), size_(file_.size()) {}

std::string Id3v2FileSource::read(std::uint64_t offset, std::size_t length)
{
    if (offset >= size())
        return {};
    length = static_cast<std::size_t>(std::min<std::uint64_t>(length, size() - offset));
    if (offset >= blockStart_ && offset + length <= blockStart_ + block_.size())
        return block_.substr(static_cast<std::size_t>(offset - blockStart_), length);
    if (length > kBlockSize)
        return readAt(offset, length);
    block_ = readAt(offset, static_cast<std::size_t>(std::min<std::uint64_t>(kBlockSize, size() - offset)));
    blockStart_ = offset;
    return block_.substr(0, length);
}

std::string Id3v2FileSource::readAt(std::uint64_t offset, std::size_t length)
{
    std::string bytes(length, '\0');
    file_.seek(static_cast<std::int64_t>(offset));
    file_.readExact(bytes.data(), bytes.size());
    return bytes;
}
