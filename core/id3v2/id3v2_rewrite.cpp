// SPDX-License-Identifier: GPL-3.0-or-later
#include "id3v2_rewrite.h"

#include "code_page.h"
#include "id3v2_file_source.h"
#include "id3v2_frame_content.h"
#include "id3v2_frame_rendering.h"
#include "id3v2_tag.h"
#include "id3v2_taglib_agreement.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

using Refusal = Id3v2RewriteRefusal;

constexpr std::size_t kHeaderSize = 10;
constexpr std::uint64_t kMostTagSize = 0x0FFFFFFF;
constexpr unsigned char kFooterFlag = 0x10;
constexpr std::uint16_t kFrameUnsynchronised = 0x0002;
// Read a piece at a time, however long the padding.
constexpr std::size_t kPaddingPiece = 64 * 1024;

std::uint32_t plainNumber(std::string_view bytes)
{
    std::uint32_t n = 0;
    for (const char c : bytes)
        n = (n << 8) | static_cast<unsigned char>(c);
    return n;
}

std::string plainBytes(std::uint32_t n)
{
    return {static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8), static_cast<char>(n)};
}

std::string syncsafeBytes(std::uint32_t n)
{
    return {static_cast<char>((n >> 21) & 0x7F), static_cast<char>((n >> 14) & 0x7F),
            static_cast<char>((n >> 7) & 0x7F), static_cast<char>(n & 0x7F)};
}

std::optional<Refusal> headerRefusal(const Id3v2TagHeader& header)
{
    if (header.version == 2)
        return Refusal::Version22;
    if (header.version == 3 && header.unsynchronised())
        return Refusal::Unsynchronised;
    // Unsynchronisation, extended header, experimental, and version 2.4's footer.
    const unsigned char known = header.version == 3 ? 0xE0 : 0xF0;
    if (header.flags & ~known)
        return Refusal::UnknownFlag;
    return std::nullopt;
}

// The walk checked its size; its flags are looked at here.
std::optional<Refusal> extendedHeaderRefusal(const Id3v2TagHeader& header, std::string_view extended)
{
    if (header.version == 3) {
        const std::uint32_t flags = plainNumber(extended.substr(4, 2));
        if (flags & 0x8000)
            return Refusal::ExtendedHeaderCrc;
        if (flags & 0x7FFF)
            return Refusal::UnknownFlag;
        return std::nullopt;
    }
    // One byte of flags: update, CRC, restrictions.
    if (extended[4] != '\x01')
        return Refusal::UnknownFlag;
    const auto flags = static_cast<unsigned char>(extended[5]);
    if (flags & 0x20)
        return Refusal::ExtendedHeaderCrc;
    if (flags & ~0x50)
        return Refusal::UnknownFlag;
    return std::nullopt;
}

std::optional<Refusal> frameRefusal(const Id3v2TagHeader& header, const Id3v2FrameEntry& frame)
{
    const Id3v2FrameFormat format = id3v2FrameFormat(header, frame);
    if (format.encrypted)
        return Refusal::Encrypted;
    if (format.compressed)
        return Refusal::Compressed;
    if (format.grouped)
        return Refusal::Grouped;
    if (format.unknownFlags)
        return Refusal::UnknownFlag;
    return std::nullopt;
}

bool allZeros(Id3v2TagBody& body, std::uint64_t from)
{
    for (std::uint64_t at = from; at < body.size(); at += kPaddingPiece) {
        const std::string piece = body.read(at, kPaddingPiece);
        if (piece.find_first_not_of('\0') != std::string::npos)
            return false;
    }
    return true;
}

struct CheckedTag {
    std::optional<Id3v2TagBody> body;
    std::optional<Id3v2Walk> walk;
    std::optional<Refusal> refusal;
};

CheckedTag checkedTag(Id3v2Source& source)
{
    CheckedTag tag;
    tag.body = Id3v2TagBody::of(source);
    if (!tag.body || !tag.body->whole()) {
        tag.refusal = Refusal::NotATag;
        return tag;
    }
    Id3v2TagBody& body = *tag.body;
    const Id3v2TagHeader& header = body.header();
    if ((tag.refusal = headerRefusal(header)))
        return tag;
    tag.walk = walkId3v2Frames(body);
    if (!tag.walk) {
        tag.refusal = Refusal::UnwalkedFrames;
        return tag;
    }
    const Id3v2Walk& walk = *tag.walk;
    if (header.extended() && (tag.refusal = extendedHeaderRefusal(header, body.read(0, walk.framesStart))))
        return tag;
    for (const Id3v2FrameEntry& frame : walk.frames)
        if ((tag.refusal = frameRefusal(header, frame)))
            return tag;
    const bool walkedToTheEnd = walk.end == Id3v2Walk::End::EndOfTag || walk.end == Id3v2Walk::End::Padding;
    if (!walkedToTheEnd || (!walk.frames.empty() && walk.frames.back().cutShort)) {
        tag.refusal = Refusal::UnwalkedFrames;
        return tag;
    }
    if (walk.end == Id3v2Walk::End::Padding && !allZeros(body, walk.framesEnd))
        tag.refusal = Refusal::BytesAfterFrames;
    return tag;
}

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool latin1Holds(std::string_view utf8)
{
    const std::u16string units = utf8ToUtf16(utf8);
    return std::all_of(units.begin(), units.end(), [](char16_t c) { return c < 0x100; });
}

// The old frame's encoding where it holds the text and the version knows it.
Id3v2Encoding encodingFor(int version, std::optional<unsigned char> old, std::string_view utf8)
{
    const Id3v2Encoding unicode = version == 3 ? Id3v2Encoding::Utf16 : Id3v2Encoding::Utf8;
    if (!old)
        return isAscii(utf8) ? Id3v2Encoding::Latin1 : unicode;
    const unsigned char known = version == 3 ? 1 : 3;
    if (*old > known || (*old == 0 && !latin1Holds(utf8)))
        return unicode;
    return static_cast<Id3v2Encoding>(*old);
}

// A zero after each 0xFF that a reader could take for a sync, and after a
// last one.
std::string withUnsynchronisation(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out += bytes[i];
        if (bytes[i] == '\xFF' &&
            (i + 1 == bytes.size() || bytes[i + 1] == '\0' || static_cast<unsigned char>(bytes[i + 1]) >= 0xE0))
            out += '\0';
    }
    return out;
}

const char* frameIdOf(Id3v2Text text, int version)
{
    constexpr std::array<const char*, kId3v2TextCount> kIds = {"TIT2", "TPE1", "TALB", "TDRC", "COMM", "TCON", "TRCK"};
    if (text == Id3v2Text::Year && version == 3)
        return "TYER";
    return kIds[static_cast<std::size_t>(text)];
}

// The "/total" of the old track, kept when the new one has none.
std::string withTotal(const std::string& track, const std::optional<Id3v2Frame>& old)
{
    if (track.find('/') != std::string::npos || !old)
        return track;
    const std::size_t slash = old->utf8.find('/');
    return slash == std::string::npos ? track : track + old->utf8.substr(slash);
}

class Rewriter {
public:
    Rewriter(std::string_view bytes, Id3v2TagBody& body, const Id3v2Walk& walk, const Id3v2MappedFrames& mapped)
        : bytes_(bytes), body_(body), walk_(walk), mapped_(mapped), version_(body.header().version)
    {
    }

    std::optional<Refusal> change(Id3v2Text text, const std::string& utf8)
    {
        const std::vector<std::size_t>& entries = mapped_.entries[static_cast<std::size_t>(text)];
        if (utf8.empty()) {
            for (const std::size_t e : entries)
                replaced_[e] = std::string();
            return std::nullopt;
        }
        if (!isValidUtf8(utf8))
            return Refusal::BadText;
        std::string frame = newFrame(text, utf8, entries.empty() ? nullptr : &walk_.frames[entries.front()]);
        if (entries.empty())
            added_.push_back(std::move(frame));
        else
            replaced_[entries.front()] = std::move(frame);
        return std::nullopt;
    }

    Id3v2Rewrite tag() const
    {
        std::string frames;
        for (std::size_t i = 0; i < walk_.frames.size(); ++i) {
            const auto it = replaced_.find(i);
            if (it != replaced_.end()) {
                frames += it->second;
                continue;
            }
            const Id3v2FrameEntry& frame = walk_.frames[i];
            frames += bytes_.substr(kHeaderSize + frame.offset, frame.headerSize + frame.size);
        }
        for (const std::string& frame : added_)
            frames += frame;

        const Id3v2TagHeader& header = body_.header();
        std::string extended(bytes_.substr(kHeaderSize, walk_.framesStart));
        const std::uint64_t needed = extended.size() + frames.size();
        // Version 2.4's footer stands right after the frames, with no padding.
        const bool footer = header.version == 4 && (header.flags & kFooterFlag);
        std::uint64_t padding = 0;
        if (!footer)
            padding = needed <= header.size ? header.size - needed : kId3v2GrownPadding;
        const std::uint64_t size = needed + padding;
        if (size > kMostTagSize)
            return {{}, Refusal::TooLarge};
        // Version 2.3's extended header gives the padding's size.
        if (header.version == 3 && !extended.empty())
            extended.replace(6, 4, plainBytes(static_cast<std::uint32_t>(padding)));

        Id3v2Rewrite rewrite;
        std::string& tag = rewrite.tag;
        tag.reserve(kHeaderSize + size + (footer ? kHeaderSize : 0));
        tag.append(bytes_.substr(0, 6));
        tag += syncsafeBytes(static_cast<std::uint32_t>(size));
        tag += extended;
        tag += frames;
        tag.append(static_cast<std::size_t>(padding), '\0');
        if (footer)
            tag += "3DI" + tag.substr(3, 7);
        return rewrite;
    }

private:
    std::string newFrame(Id3v2Text text, std::string utf8, const Id3v2FrameEntry* old)
    {
        std::optional<unsigned char> oldEncoding;
        std::string language = "fra";
        if (old) {
            const Id3v2FrameContent content = readId3v2FrameContent(body_, *old, kMostTextFrameBytes);
            if (!content.unreadable && !content.bytes.empty())
                oldEncoding = static_cast<unsigned char>(content.bytes.front());
            if (!content.unreadable && content.bytes.size() >= 4)
                language = content.bytes.substr(1, 3);
        }
        if (text == Id3v2Text::Track)
            utf8 = withTotal(utf8, oldTexts()[Id3v2Text::Track]);
        const Id3v2Encoding encoding = encodingFor(version_, oldEncoding, utf8);
        const char* id = frameIdOf(text, version_);
        std::string data = text == Id3v2Text::Comment ? renderId3v2CommentFrameData(language, utf8, encoding)
                                                      : renderId3v2TextFrameData(id, utf8, encoding);
        std::uint16_t flags = 0;
        // A version 2.4 tag that says its frames are unsynchronised.
        if (version_ == 4 && body_.header().unsynchronised()) {
            data = withUnsynchronisation(data);
            flags = kFrameUnsynchronised;
        }
        const auto size = static_cast<std::uint32_t>(data.size());
        return id + (version_ == 3 ? plainBytes(size) : syncsafeBytes(size)) +
               std::string{static_cast<char>(flags >> 8), static_cast<char>(flags)} + data;
    }

    const Id3v2Texts& oldTexts()
    {
        if (!oldTexts_)
            oldTexts_ = parseId3v2Texts(mapped_);
        return *oldTexts_;
    }

    std::string_view bytes_;
    Id3v2TagBody& body_;
    const Id3v2Walk& walk_;
    const Id3v2MappedFrames& mapped_;
    int version_;
    // By the walk's index: the frame made anew, or empty for one removed.
    std::map<std::size_t, std::string> replaced_;
    std::vector<std::string> added_;
    std::optional<Id3v2Texts> oldTexts_;
};

// Whether TagLib lists the new tag's frames as our walk does. It reads to
// the end of the tag the frames that it read in the old one and those that
// it rendered, but for the end that it takes for the frames' own: the tag's
// less the extended header's size and a footer's, where it may miss a short
// frame that the change left last.
bool tagLibMayMissTheLastFrame(const Id3v2TagHeader& header)
{
    return header.extended() || (header.version == 4 && (header.flags & kFooterFlag));
}

bool tagLibListsItsFrames(const std::string& tag)
{
    Id3v2BytesSource source(tag);
    std::optional<Id3v2TagBody> body = Id3v2TagBody::of(source);
    const std::optional<Id3v2Walk> walk = walkId3v2Frames(*body);
    return walk && tagLibListsTheWalkedFrames(tag, *walk);
}

} // namespace

std::optional<Id3v2RewriteRefusal> id3v2RewriteRefusal(Id3v2Source& source) { return checkedTag(source).refusal; }

std::optional<Id3v2RewriteRefusal> id3v2RewriteRefusal(const std::string& path)
{
    Id3v2FileSource source(path);
    return id3v2RewriteRefusal(source);
}

Id3v2Rewrite rewriteId3v2Tag(std::string_view bytes, const Id3v2Changes& changes)
{
    Id3v2BytesSource source(bytes);
    CheckedTag checked = checkedTag(source);
    if (checked.refusal)
        return {{}, checked.refusal};
    const std::optional<Id3v2MappedFrames> mapped = mapId3v2Frames(*checked.body, *checked.walk);
    if (!mapped)
        return {{}, Refusal::UnwalkedFrames};
    if (!tagLibListsTheWalkedFrames(bytes.substr(0, kHeaderSize + checked.body->size()), *checked.walk))
        return {{}, Refusal::FramesDisagree};
    Rewriter rewriter(bytes, *checked.body, *checked.walk, *mapped);
    for (std::size_t i = 0; i < kId3v2TextCount; ++i)
        if (changes.byText[i])
            if (const std::optional<Refusal> refusal = rewriter.change(static_cast<Id3v2Text>(i), *changes.byText[i]))
                return {{}, refusal};
    Id3v2Rewrite rewrite = rewriter.tag();
    if (!rewrite.refusal && tagLibMayMissTheLastFrame(checked.body->header()) && !tagLibListsItsFrames(rewrite.tag))
        return {{}, Refusal::FramesDisagree};
    return rewrite;
}
