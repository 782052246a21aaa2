// SPDX-License-Identifier: GPL-3.0-or-later
#include "id3v2_tag.h"

#include <taglib/commentsframe.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/id3v2tag.h>
#include <taglib/tbytevectorstream.h>
#include <taglib/textidentificationframe.h>
#include <taglib/tfile.h>

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <utility>

namespace {

// TagLib reads TCON's "(17)" as "17" but takes "(17)Rock" for its own name
// of genre 17, whose table differs from ours: its raw text comes under this
// id instead, still a text frame, which TagLib leaves as it stands.
const TagLib::ByteVector kRawGenreId("TCNR", 4);

// The frame header's class is Frame's protected own, which updateFrame()
// nevertheless takes: its type is reached through that function's.
template <class Function>
struct ParameterOf;
template <class Class, class Parameter>
struct ParameterOf<bool (Class::*)(Parameter*) const> {
    using Type = Parameter;
};

class FrameHeaderAccess : public TagLib::ID3v2::FrameFactory {
protected:
    using FrameHeader = ParameterOf<decltype(&FrameHeaderAccess::updateFrame)>::Type;
};

class RawGenreFrameFactory : public FrameHeaderAccess {
protected:
    bool updateFrame(FrameHeader* header) const override
    {
        if (!FrameFactory::updateFrame(header))
            return false;
        if (header->frameID() == "TCON")
            header->setFrameID(kRawGenreId);
        return true;
    }
};

// The tag's bytes, held in memory, as a TagLib file of nothing else.
class TagBytes : public TagLib::File {
public:
    explicit TagBytes(TagLib::IOStream* stream) : TagLib::File(stream) {}
    TagLib::Tag* tag() const override { return nullptr; }
    TagLib::AudioProperties* audioProperties() const override { return nullptr; }
    bool save() override { return false; }
};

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

Id3v2Texts parseId3v2Texts(const std::string& tagBytes)
{
    // TagLib reads a header where it is told to, whatever its first bytes.
    if (!tagBytes.starts_with("ID3"))
        throw Id3v2TagError();
    static RawGenreFrameFactory factory;
    TagLib::ByteVector bytes(tagBytes.data(), static_cast<unsigned int>(tagBytes.size()));
    // TagLib 1.13 takes a version 4 footer's bytes off the frames rather
    // than after them, and loses the last frame: the footer, which only
    // repeats the header, is left unsaid.
    constexpr char kFooterFlag = 0x10;
    if (bytes.size() > 5 && bytes[3] == 4)
        bytes[5] = static_cast<char>(bytes[5] & ~kFooterFlag);
    TagLib::ByteVectorStream stream(bytes);
    TagBytes file(&stream);
    const TagLib::ID3v2::Tag tag(&file, 0, &factory);
    if (tag.header()->tagSize() == 0)
        throw Id3v2TagError();

    Id3v2Texts texts{};
    texts[Id3v2Text::Title] = textFrame(tag, "TIT2", true);
    texts[Id3v2Text::Artist] = textFrame(tag, "TPE1", true);
    texts[Id3v2Text::Album] = textFrame(tag, "TALB", true);
    // TagLib reads an older tag's TYER as TDRC.
    texts[Id3v2Text::Year] = textFrame(tag, "TDRC", false);
    if (!texts[Id3v2Text::Year])
        texts[Id3v2Text::Year] = textFrame(tag, "TYER", false);
    texts[Id3v2Text::Comment] = commentFrame(tag);
    texts[Id3v2Text::Genre] = textFrame(tag, kRawGenreId, false);
    texts[Id3v2Text::Track] = textFrame(tag, "TRCK", false);
    return texts;
}
