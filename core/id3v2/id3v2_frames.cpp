// SPDX-License-Identifier: GPL-3.0-or-later
#include "id3v2_frames.h"

#include "id3v2_synchronised_reader.h"

#include <algorithm>

namespace {

constexpr std::size_t kHeaderSize = 10;

std::uint32_t plainNumber(std::string_view bytes)
{
    std::uint32_t n = 0;
    for (const char c : bytes)
        n = (n << 8) | static_cast<unsigned char>(c);
    return n;
}

std::optional<std::uint32_t> syncsafeNumber(std::string_view bytes)
{
    std::uint32_t n = 0;
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) & 0x80)
            return std::nullopt;
        n = (n << 7) | static_cast<unsigned char>(c);
    }
    return n;
}

bool isIdCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The size of the extended header, which the frames follow; nullopt when it
// does not fit in the body.
std::optional<std::uint64_t> extendedHeaderSize(Id3v2TagBody& body)
{
    const std::string size = body.read(0, 4);
    if (size.size() < 4)
        return std::nullopt;
    std::uint64_t total;
    if (body.header().version == 3) {
        // Version 2.3's size leaves out its own four bytes: 6, or 10 with a CRC.
        total = 4 + std::uint64_t{plainNumber(size)};
        if (total < 10)
            return std::nullopt;
    } else {
        const std::optional<std::uint32_t> syncsafe = syncsafeNumber(size);
        if (!syncsafe || *syncsafe < 6)
            return std::nullopt;
        total = *syncsafe;
    }
    if (total > body.size())
        return std::nullopt;
    return total;
}

} // namespace

std::string Id3v2BytesSource::read(std::uint64_t offset, std::size_t length)
{
    if (offset >= bytes_.size())
        return {};
    return std::string(bytes_.substr(static_cast<std::size_t>(offset), length));
}

std::optional<Id3v2TagHeader> parseId3v2TagHeader(const Id3v2HeaderBytes& bytes)
{
    if (!isId3v2Header(bytes))
        return std::nullopt;
    Id3v2TagHeader header;
    header.version = bytes[3];
    header.flags = bytes[5];
    header.size = *syncsafeNumber(std::string_view(reinterpret_cast<const char*>(bytes.data()) + 6, 4));
    return header;
}

std::string withoutUnsynchronisation(std::string_view bytes, bool afterFF)
{
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = afterFF && !bytes.empty() && bytes.front() == '\0' ? 1 : 0;
    while (i < bytes.size()) {
        const std::size_t ff = bytes.find('\xFF', i);
        if (ff == std::string_view::npos) {
            out.append(bytes.substr(i));
            break;
        }
        out.append(bytes.substr(i, ff + 1 - i));
        i = ff + 1;
        if (i < bytes.size() && bytes[i] == '\0')
            ++i;
    }
    return out;
}

Id3v2TagBody::Id3v2TagBody(Id3v2Source& source, const Id3v2TagHeader& header) : source_(&source), header_(header)
{
    const std::uint64_t available = source.size() > kHeaderSize ? source.size() - kHeaderSize : 0;
    size_ = std::min<std::uint64_t>(header.size, available);
    whole_ = size_ == header.size;
    if (header.unsynchronised() && header.version < 4) {
        synchronised_ = std::make_unique<Id3v2SynchronisedReader>(source, kHeaderSize, size_);
        size_ = synchronised_->size();
    }
}

Id3v2TagBody::Id3v2TagBody(Id3v2TagBody&&) noexcept = default;
Id3v2TagBody& Id3v2TagBody::operator=(Id3v2TagBody&&) noexcept = default;
Id3v2TagBody::~Id3v2TagBody() = default;

std::optional<Id3v2TagBody> Id3v2TagBody::of(Id3v2Source& source)
{
    const std::string first = source.read(0, kHeaderSize);
    if (first.size() < kHeaderSize)
        return std::nullopt;
    Id3v2HeaderBytes bytes{};
    std::copy_n(first.begin(), bytes.size(), bytes.begin());
    const std::optional<Id3v2TagHeader> header = parseId3v2TagHeader(bytes);
    if (!header)
        return std::nullopt;
    return Id3v2TagBody(source, *header);
}

std::string Id3v2TagBody::read(std::uint64_t offset, std::size_t length)
{
    if (offset >= size_)
        return {};
    length = static_cast<std::size_t>(std::min<std::uint64_t>(length, size_ - offset));
    if (synchronised_)
        return synchronised_->read(offset, length);
    return source_->read(kHeaderSize + offset, length);
}

Id3v2FrameFormat id3v2FrameFormat(const Id3v2TagHeader& tag, const Id3v2FrameEntry& frame)
{
    Id3v2FrameFormat format;
    const std::uint16_t f = frame.flags;
    if (tag.version == 3) {
        format.compressed = f & 0x0080;
        format.encrypted = f & 0x0040;
        format.grouped = f & 0x0020;
        format.unknownFlags = f & ~0xE0E0;
    } else if (tag.version == 4) {
        format.grouped = f & 0x0040;
        format.compressed = f & 0x0008;
        format.encrypted = f & 0x0004;
        format.unsynchronised = (f & 0x0002) || tag.unsynchronised();
        format.dataLength = f & 0x0001;
        format.unknownFlags = f & ~0x704F;
    }
    return format;
}

std::optional<Id3v2Walk> walkId3v2Frames(Id3v2TagBody& body)
{
    const Id3v2TagHeader& header = body.header();
    if (header.compressed())
        return std::nullopt;
    Id3v2Walk walk;
    if (header.extended()) {
        const std::optional<std::uint64_t> extended = extendedHeaderSize(body);
        if (!extended)
            return std::nullopt;
        walk.framesStart = *extended;
    }
    const bool short_ = header.version == 2;
    const std::size_t idSize = short_ ? 3 : 4;
    const std::size_t frameHeaderSize = short_ ? 6 : 10;
    std::uint64_t position = walk.framesStart;
    for (;;) {
        walk.framesEnd = position;
        if (position >= body.size()) {
            walk.end = Id3v2Walk::End::EndOfTag;
            break;
        }
        const std::string bytes = body.read(position, frameHeaderSize);
        if (bytes.front() == '\0') {
            walk.end = Id3v2Walk::End::Padding;
            break;
        }
        if (bytes.size() < frameHeaderSize || !std::all_of(bytes.begin(), bytes.begin() + idSize, isIdCharacter)) {
            walk.end = Id3v2Walk::End::NotAFrame;
            break;
        }
        if (walk.frames.size() == Id3v2Walk::kMostFrames) {
            walk.end = Id3v2Walk::End::TooManyFrames;
            break;
        }
        Id3v2FrameEntry frame;
        frame.id = bytes.substr(0, idSize);
        const std::string_view size = std::string_view(bytes).substr(idSize, short_ ? 3 : 4);
        // A version 2.4 size with a high bit set is a plain number, as some
        // taggers wrote it, and as TagLib reads it.
        const std::optional<std::uint32_t> syncsafe = header.version == 4 ? syncsafeNumber(size) : std::nullopt;
        frame.size = syncsafe ? *syncsafe : plainNumber(size);
        if (!short_)
            frame.flags = static_cast<std::uint16_t>(plainNumber(std::string_view(bytes).substr(8, 2)));
        frame.offset = position;
        frame.headerSize = frameHeaderSize;
        const std::uint64_t end = frame.dataOffset() + frame.size;
        frame.cutShort = end > body.size();
        walk.frames.push_back(std::move(frame));
        position = end;
        if (walk.frames.back().cutShort) {
            walk.framesEnd = body.size();
            walk.end = Id3v2Walk::End::EndOfTag;
            break;
        }
    }
    return walk;
}
