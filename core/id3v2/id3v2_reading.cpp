// SPDX-License-Identifier: GPL-3.0-or-later
#include "id3v2_reading.h"

#include "file_layer.h"

#include <algorithm>

namespace {

// The file's bytes up to the tag's end, read a block at a time: the walk
// asks for one frame header after another.
class FileSource : public Id3v2Source {
public:
    explicit FileSource(const std::string& path) : file_(path, BinaryFile::Access::Read), size_(file_.size()) {}

    std::uint64_t size() override { return static_cast<std::uint64_t>(size_); }

    std::string read(std::uint64_t offset, std::size_t length) override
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

private:
    static constexpr std::size_t kBlockSize = 4096;

    std::string readAt(std::uint64_t offset, std::size_t length)
    {
        std::string bytes(length, '\0');
        file_.seek(static_cast<std::int64_t>(offset));
        file_.readExact(bytes.data(), bytes.size());
        return bytes;
    }

    BinaryFile file_;
    std::int64_t size_;
    std::string block_;
    std::uint64_t blockStart_ = 0;
};

} // namespace

Id3v2Texts readId3v2Texts(Id3v2Source& source)
{
    const std::optional<Id3v2MappedFrames> frames = findMappedId3v2Frames(source);
    if (!frames)
        throw Id3v2TagError();
    return parseId3v2Texts(*frames);
}

Id3v2Texts readId3v2Texts(const std::string& path)
{
    FileSource source(path);
    return readId3v2Texts(source);
}
