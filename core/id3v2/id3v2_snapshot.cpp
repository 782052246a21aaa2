// SPDX-License-Identifier: GPL-3.0-or-later
#include "id3v2_snapshot.h"

#include "id3v2_header.h"

#include <algorithm>
#include <cstring>

namespace {

// The tag is read a piece at a time: a picture is never held whole.
constexpr std::size_t kPiece = 64 * 1024;

// The tag's length as far as the file holds it; 0 when it starts with none.
std::size_t tagLengthIn(BinaryFile& file)
{
    Id3v2HeaderBytes header{};
    const std::int64_t size = file.size();
    if (size < static_cast<std::int64_t>(header.size()))
        return 0;
    file.seek(0);
    file.readExact(header.data(), header.size());
    if (!isId3v2Header(header))
        return 0;
    return static_cast<std::size_t>(std::min<std::int64_t>(id3v2TagLength(header), size));
}

// FNV-1a over eight bytes at a time: a change, not an attack, is what it
// looks for.
class Digest {
public:
    void add(std::string_view bytes)
    {
        std::size_t at = 0;
        for (; at + 8 <= bytes.size(); at += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + at, 8);
            mix(word);
        }
        for (; at < bytes.size(); ++at)
            mix(static_cast<unsigned char>(bytes[at]));
    }
    std::uint64_t value() const { return value_; }

private:
    void mix(std::uint64_t word)
    {
        value_ ^= word;
        value_ *= 1099511628211ull;
    }
    std::uint64_t value_ = 14695981039346656037ull;
};

} // namespace

std::string readId3v2TagBytes(BinaryFile& file)
{
    std::string tag(tagLengthIn(file), '\0');
    file.seek(0);
    file.readExact(tag.data(), tag.size());
    return tag;
}

Id3v2Snapshot id3v2SnapshotOf(std::string_view tag)
{
    if (tag.empty())
        return {};
    Digest digest;
    for (std::size_t at = 0; at < tag.size(); at += kPiece)
        digest.add(tag.substr(at, kPiece));
    return {static_cast<std::uint32_t>(tag.size()), digest.value()};
}

Id3v2Snapshot takeId3v2Snapshot(BinaryFile& file)
{
    const std::size_t length = tagLengthIn(file);
    if (length == 0)
        return {};
    Digest digest;
    std::string piece;
    file.seek(0);
    for (std::size_t at = 0; at < length; at += piece.size()) {
        piece.resize(std::min(kPiece, length - at));
        file.readExact(piece.data(), piece.size());
        digest.add(piece);
    }
    return {static_cast<std::uint32_t>(length), digest.value()};
}
