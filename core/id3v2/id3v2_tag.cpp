// SPDX-License-Identifier: GPL-3.0-or-later
#include "id3v2_tag.h"

#include "id3v2_tag_bytes_file.h"

#include <taglib/commentsframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/tbytevectorstream.h>
#include <taglib/textidentificationframe.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>
#include <utility>

namespace {

// The frames, rebuilt as a version 2.4 tag of nothing else: no extended
// header, footer or flag of the original, which TagLib 1.13 misreads, and
// no picture. TCON comes under this id instead: TagLib reads its "(17)" as
// "17" but takes "(17)Rock" for its own name of genre 17, whose table
// differs from ours; as a text frame of another id, it stands as it is.
const TagLib::ByteVector kRawGenreId("TCNR", 4);
const std::array<const char*, kId3v2TextCount> kRebuiltIds = {"TIT2", "TPE1", "TALB", "TDRC", "COMM", "TCNR", "TRCK"};

TagLib::ByteVector syncsafe(std::size_t n)
{
    TagLib::ByteVector bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((n >> (7 * (3 - i))) & 0x7F);
    return bytes;
}

TagLib::ByteVector rebuiltTag(const Id3v2MappedFrames& frames)
{
    TagLib::ByteVector body;
    for (std::size_t i = 0; i < kId3v2TextCount; ++i) {
        // A frame of no data holds no text, and TagLib would stop at it.
        if (!frames.data[i] || frames.data[i]->empty())
            continue;
        const std::string& data = *frames.data[i];
        body.append(TagLib::ByteVector(kRebuiltIds[i], 4));
        body.append(syncsafe(data.size()));
        body.append(TagLib::ByteVector(2, '\0'));
        body.append(TagLib::ByteVector(data.data(), static_cast<unsigned int>(data.size())));
    }
    TagLib::ByteVector tag("ID3\x04\x00\x00", 6);
    tag.append(syncsafe(body.size()));
    tag.append(body);
    return tag;
}

// TagLib 1.13 hands back a frame's encoding byte as it stands, even one that
// names no encoding: its bytes are looked at, never the value as an enum.
template <class Frame>
bool markedLatin1(const Frame& frame)
{
    const TagLib::String::Type encoding = frame.textEncoding();
    std::underlying_type_t<TagLib::String::Type> code{};
    static_assert(sizeof code == sizeof encoding);
    std::memcpy(&code, &encoding, sizeof code);
    return code == TagLib::String::Latin1;
}

Id3v2Frame frameOf(const TagLib::String& text, bool latin1)
{
    Id3v2Frame frame{text.to8Bit(true), std::nullopt};
    // Decoded byte for byte, as no Latin-1 handler is installed: each
    // character below 256 is the byte that the frame holds.
    if (latin1) {
        std::string bytes;
        bytes.reserve(text.size());
        for (const wchar_t c : text)
            bytes.push_back(static_cast<char>(static_cast<unsigned char>(c)));
        frame.latin1Bytes = std::move(bytes);
    }
    return frame;
}

std::optional<Id3v2Frame> textFrame(const TagLib::ID3v2::Tag& tag, const TagLib::ByteVector& id, bool wholeText)
{
    const TagLib::ID3v2::FrameList& frames = tag.frameList(id);
    if (frames.isEmpty())
        return std::nullopt;
    const auto* frame = dynamic_cast<const TagLib::ID3v2::TextIdentificationFrame*>(frames.front());
    if (!frame)
        return std::nullopt;
    const TagLib::StringList fields = frame->fieldList();
    // Several fields read as TagLib shows them, " / " between: all of them
    // are the frame's text.
    const TagLib::String text = wholeText ? fields.toString(" / ") : (fields.isEmpty() ? TagLib::String() : fields.front());
    return frameOf(text, markedLatin1(*frame));
}

// Any language: the comment the player shows has no description.
std::optional<Id3v2Frame> commentFrame(const TagLib::ID3v2::Tag& tag)
{
    for (const TagLib::ID3v2::Frame* frame : tag.frameList("COMM")) {
        const auto* comment = dynamic_cast<const TagLib::ID3v2::CommentsFrame*>(frame);
        if (comment && comment->description().isEmpty())
            return frameOf(comment->text(), markedLatin1(*comment));
    }
    return std::nullopt;
}

} // namespace

Id3v2Texts parseId3v2Texts(const Id3v2MappedFrames& frames)
{
    Id3v2Texts texts{};
    texts.unreadable = frames.unreadable;
    if (std::none_of(frames.data.begin(), frames.data.end(), [](const auto& data) { return data.has_value(); }))
        return texts;
    TagLib::ByteVector bytes = rebuiltTag(frames);
    TagLib::ByteVectorStream stream(bytes);
    TagBytesFile file(&stream);
    const TagLib::ID3v2::Tag tag(&file, 0);

    texts[Id3v2Text::Title] = textFrame(tag, "TIT2", true);
    texts[Id3v2Text::Artist] = textFrame(tag, "TPE1", true);
    texts[Id3v2Text::Album] = textFrame(tag, "TALB", true);
    texts[Id3v2Text::Year] = textFrame(tag, "TDRC", false);
    texts[Id3v2Text::Comment] = commentFrame(tag);
    texts[Id3v2Text::Genre] = textFrame(tag, kRawGenreId, false);
    texts[Id3v2Text::Track] = textFrame(tag, "TRCK", false);
    return texts;
}
