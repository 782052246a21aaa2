// SPDX-License-Identifier: GPL-3.0-or-later
#include "id3v2_snapshot.h"

#include "id3v2_file_source.h"
#include "id3v2_frames.h"
#include "id3v2_header.h"

#include <algorithm>
#include <cstring>

namespace {

// A frame up to this size is looked at whole; a larger one (a picture) by
// its header alone, so that the open does not read it.
constexpr std::uint32_t kLookedAtFrame = 64 * 1024;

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

Id3v2Snapshot takeId3v2Snapshot(BinaryFile& file)
{
    Id3v2FileSource source(file);
    return takeId3v2Snapshot(file, source);
}

Id3v2Snapshot takeId3v2Snapshot(BinaryFile& file, Id3v2Source& source)
{
    const std::size_t length = tagLengthIn(file);
    if (length == 0)
        return {};
    Digest digest;
    digest.add(source.read(0, 10));
    std::optional<Id3v2TagBody> body = Id3v2TagBody::of(source);
    const std::optional<Id3v2Walk> walk = body ? walkId3v2Frames(*body) : std::nullopt;
    if (!walk) {
        // No frames to go by: the bytes whole, as few as they then are to read.
        digest.add(source.read(0, length));
        return {static_cast<std::uint32_t>(length), digest.value()};
    }
    for (const Id3v2FrameEntry& frame : walk->frames) {
        digest.add(body->read(frame.offset, frame.headerSize));
        if (frame.size <= kLookedAtFrame)
            digest.add(body->read(frame.dataOffset(), frame.size));
    }
    digest.add(std::to_string(walk->framesEnd) + ' ' + std::to_string(static_cast<int>(walk->end)));
    return {static_cast<std::uint32_t>(length), digest.value()};
}
