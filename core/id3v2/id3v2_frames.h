// SPDX-License-Identifier: GPL-3.0-or-later
// A walk of our own over an ID3v2 tag's frames: the tag's header, the
// extended header of version 2.3 and 2.4, and each frame's header, every
// length checked against what the tag holds. Nothing of TagLib here: the
// walk decides what a tag holds before TagLib sees any of it, and it reads
// only headers, so that a picture costs nothing.
#pragma once

#include "id3v2_header.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The tag's bytes from its "ID3", wherever they are kept.
class Id3v2Source {
public:
    virtual ~Id3v2Source() = default;
    // How many bytes there are to read, the header's own ten included.
    virtual std::uint64_t size() = 0;
    // Up to length bytes from offset; fewer only at the end.
    virtual std::string read(std::uint64_t offset, std::size_t length) = 0;
};

// Bytes already in memory, which must outlive it.
class Id3v2BytesSource : public Id3v2Source {
public:
    explicit Id3v2BytesSource(std::string_view bytes) : bytes_(bytes) {}
    std::uint64_t size() override { return bytes_.size(); }
    std::string read(std::uint64_t offset, std::size_t length) override;

private:
    std::string_view bytes_;
};

struct Id3v2TagHeader {
    int version = 0; // 2, 3 or 4
    unsigned char flags = 0;
    std::uint32_t size = 0; // of what follows the header, the footer left out

    bool unsynchronised() const { return flags & 0x80; }
    // Version 2.2's bit means a compression that was never defined.
    bool compressed() const { return version == 2 && (flags & 0x40); }
    bool extended() const { return version > 2 && (flags & 0x40); }
};

std::optional<Id3v2TagHeader> parseId3v2TagHeader(const Id3v2HeaderBytes& bytes);

// Every 0xFF 0x00 read as 0xFF; afterFF: the byte before them is 0xFF, so
// that a zero they start with is dropped.
std::string withoutUnsynchronisation(std::string_view bytes, bool afterFF = false);

class Id3v2SynchronisedReader;

// What follows the tag's header, as the frames are laid out in it: read
// from the source, through a version 2.2 or 2.3 tag's unsynchronisation
// undone where it has one, which covers the frames' headers too.
class Id3v2TagBody {
public:
    // Nullopt when the source starts with no tag header.
    static std::optional<Id3v2TagBody> of(Id3v2Source& source);
    Id3v2TagBody(Id3v2TagBody&&) noexcept;
    Id3v2TagBody& operator=(Id3v2TagBody&&) noexcept;
    ~Id3v2TagBody();

    const Id3v2TagHeader& header() const { return header_; }
    std::uint64_t size() const { return size_; }
    // False when the source or the copy ends before the size the header gives.
    bool whole() const { return whole_; }
    // Up to length bytes from offset; fewer only at the end.
    std::string read(std::uint64_t offset, std::size_t length);

private:
    Id3v2TagBody(Id3v2Source& source, const Id3v2TagHeader& header);

    Id3v2Source* source_;
    Id3v2TagHeader header_;
    std::uint64_t size_ = 0;
    bool whole_ = true;
    std::unique_ptr<Id3v2SynchronisedReader> synchronised_;
};

// A frame's header as stored, which the walk found whole.
struct Id3v2FrameEntry {
    std::string id;          // 3 letters or digits in version 2.2, 4 after
    std::uint32_t size = 0;  // of the frame's stored data, its header left out
    std::uint16_t flags = 0; // as stored; none in version 2.2
    // Of the frame's header in the tag's body: in the file, 10 bytes on,
    // unless the whole tag is unsynchronised, where it is in the copy.
    std::uint64_t offset = 0;
    std::size_t headerSize = 0;
    // Its data runs past the end of the tag's body: the walk's last frame.
    bool cutShort = false;

    std::uint64_t dataOffset() const { return offset + headerSize; }
};

// The frame format flags, as each version places them.
struct Id3v2FrameFormat {
    bool compressed = false;
    bool encrypted = false;
    bool grouped = false;
    bool unsynchronised = false; // version 2.4's own flag, or its tag's
    bool dataLength = false;     // version 2.4's data length indicator
    bool unknownFlags = false;
};
Id3v2FrameFormat id3v2FrameFormat(const Id3v2TagHeader& tag, const Id3v2FrameEntry& frame);

struct Id3v2Walk {
    static constexpr std::size_t kMostFrames = 65536;
    enum class End {
        EndOfTag,     // the frames fill the tag, or the last one runs past it
        Padding,      // a zero byte where the next frame would start
        NotAFrame,    // bytes that are no frame header
        TooManyFrames // kMostFrames frames, and more
    };
    std::uint64_t framesStart = 0; // after the extended header
    std::vector<Id3v2FrameEntry> frames;
    End end = End::EndOfTag;
    std::uint64_t framesEnd = 0; // where the walk stopped
};

// Nullopt when the frames cannot be found: version 2.2's compression, or an
// extended header whose size does not fit.
std::optional<Id3v2Walk> walkId3v2Frames(Id3v2TagBody& body);
