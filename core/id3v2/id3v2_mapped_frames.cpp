// SPDX-License-Identifier: GPL-3.0-or-later
#include "id3v2_mapped_frames.h"

#include "code_page.h"

#include <algorithm>
#include <string_view>

namespace {

using Unreadable = std::optional<Id3v2Unreadable>;

enum Encoding : unsigned char { kLatin1, kUtf16, kUtf16BigEndian, kUtf8 };

// Where the first string ends, its terminator left out, and where the next
// starts: a zero byte, or two at an even offset in UTF-16.
std::pair<std::size_t, std::size_t> firstStringEnd(std::string_view text, unsigned char encoding)
{
    if (encoding == kUtf16 || encoding == kUtf16BigEndian) {
        for (std::size_t i = 0; i + 1 < text.size(); i += 2)
            if (text[i] == '\0' && text[i + 1] == '\0')
                return {i, i + 2};
        return {text.size(), text.size()};
    }
    const std::size_t end = std::min(text.find('\0'), text.size());
    return {end, std::min(end + 1, text.size())};
}

// One string, without its terminator; empty is set when it holds no character.
Unreadable stringFault(std::string_view s, unsigned char encoding, bool* empty = nullptr)
{
    if (empty)
        *empty = s.empty();
    if (encoding == kLatin1)
        return std::nullopt;
    if (encoding == kUtf8)
        return isValidUtf8(s) ? Unreadable() : Id3v2Unreadable::BadUtf8;
    if (s.empty())
        return std::nullopt;
    bool bigEndian = encoding == kUtf16BigEndian;
    if (encoding == kUtf16) {
        if (s.size() < 2 || !((s[0] == '\xFF' && s[1] == '\xFE') || (s[0] == '\xFE' && s[1] == '\xFF')))
            return Id3v2Unreadable::Utf16WithoutByteOrderMark;
        bigEndian = s[0] == '\xFE';
        s.remove_prefix(2);
        if (empty)
            *empty = s.empty();
    }
    if (s.size() % 2 != 0)
        return Id3v2Unreadable::BadUtf16;
    bool highBefore = false;
    for (std::size_t i = 0; i < s.size(); i += 2) {
        const auto a = static_cast<unsigned char>(s[i]);
        const auto b = static_cast<unsigned char>(s[i + 1]);
        const unsigned unit = bigEndian ? (a << 8 | b) : (b << 8 | a);
        const bool high = unit >= 0xD800 && unit < 0xDC00;
        const bool low = unit >= 0xDC00 && unit < 0xE000;
        if (highBefore != low)
            return Id3v2Unreadable::BadUtf16;
        highBefore = high;
    }
    return highBefore ? Unreadable(Id3v2Unreadable::BadUtf16) : std::nullopt;
}

// Every string of the list, as the readers split it.
Unreadable stringsFault(std::string_view text, unsigned char encoding)
{
    while (!text.empty()) {
        const auto [end, next] = firstStringEnd(text, encoding);
        if (const Unreadable fault = stringFault(text.substr(0, end), encoding))
            return fault;
        text.remove_prefix(next);
    }
    return std::nullopt;
}

bool knownEncoding(unsigned char encoding) { return encoding <= kUtf8; }

Unreadable textFrameFault(std::string_view data)
{
    if (data.empty())
        return std::nullopt;
    const auto encoding = static_cast<unsigned char>(data.front());
    if (!knownEncoding(encoding))
        return Id3v2Unreadable::UnknownEncoding;
    return stringsFault(data.substr(1), encoding);
}

// A comment frame: its encoding, language, description, then its text.
// Nullopt for a frame that is not the comment a player shows, one with a
// description; else its fault, if any.
std::optional<Unreadable> commentFault(std::string_view data)
{
    if (data.size() < 4)
        return Unreadable(Id3v2Unreadable::CutShort);
    const auto encoding = static_cast<unsigned char>(data.front());
    if (!knownEncoding(encoding))
        return Unreadable(Id3v2Unreadable::UnknownEncoding);
    const std::string_view rest = data.substr(4);
    const auto [end, next] = firstStringEnd(rest, encoding);
    bool noDescription = false;
    if (const Unreadable fault = stringFault(rest.substr(0, end), encoding, &noDescription))
        return fault;
    if (!noDescription)
        return std::nullopt;
    return stringsFault(rest.substr(next), encoding);
}

struct Names {
    const char* v22;
    const char* id;
};
constexpr std::array<Names, kId3v2TextCount> kNames = {{
    {"TT2", "TIT2"}, {"TP1", "TPE1"}, {"TAL", "TALB"}, {"TYE", "TDRC"}, {"COM", "COMM"}, {"TCO", "TCON"}, {"TRK", "TRCK"}}};

bool named(const Id3v2FrameEntry& frame, int version, std::string_view v22, std::string_view id)
{
    return frame.id == (version == 2 ? v22 : id);
}

} // namespace

std::optional<Id3v2MappedFrames> findMappedId3v2Frames(Id3v2Source& source)
{
    std::optional<Id3v2TagBody> body = Id3v2TagBody::of(source);
    if (!body || body->header().size == 0)
        return std::nullopt;
    const std::optional<Id3v2Walk> walk = walkId3v2Frames(*body);
    if (!walk)
        return std::nullopt;
    return mapId3v2Frames(*body, *walk);
}

std::optional<Id3v2MappedFrames> mapId3v2Frames(Id3v2TagBody& body, const Id3v2Walk& walk)
{
    const bool restUnread = walk.end == Id3v2Walk::End::NotAFrame || walk.end == Id3v2Walk::End::TooManyFrames ||
                            !body.whole() || (!walk.frames.empty() && walk.frames.back().cutShort);
    if (walk.frames.empty() && restUnread)
        return std::nullopt;
    const int version = body.header().version;

    Id3v2MappedFrames mapped;
    // Whether the frame is one the text may come from; the first one's
    // data, or why it cannot be read, is kept.
    const auto take = [&](Id3v2Text text, const Id3v2FrameEntry& frame, bool first) {
        const auto i = static_cast<std::size_t>(text);
        // Any frame of the name will do but a comment, whose description
        // must be looked at.
        if (!first && text != Id3v2Text::Comment)
            return true;
        Id3v2FrameContent content = readId3v2FrameContent(body, frame, kMostTextFrameBytes);
        // A comment that cannot be read may be the one a player shows.
        std::optional<Unreadable> fault{content.unreadable};
        if (!content.unreadable)
            fault = text == Id3v2Text::Comment ? commentFault(content.bytes)
                                               : std::optional<Unreadable>(textFrameFault(content.bytes));
        // A comment with a description is not the one a player shows.
        if (!fault)
            return false;
        if (!first)
            return true;
        if (*fault)
            mapped.unreadable[i] = *fault;
        else
            mapped.data[i] = std::move(content.bytes);
        return true;
    };
    for (std::size_t i = 0; i < kId3v2TextCount; ++i) {
        const auto text = static_cast<Id3v2Text>(i);
        std::vector<std::size_t>& entries = mapped.entries[i];
        const auto takeNamed = [&](std::string_view v22, std::string_view id) {
            for (std::size_t f = 0; f < walk.frames.size(); ++f)
                if (named(walk.frames[f], version, v22, id) && take(text, walk.frames[f], entries.empty()))
                    entries.push_back(f);
        };
        takeNamed(kNames[i].v22, kNames[i].id);
        // A tag of version 2.3 or older gives its year in TYER.
        if (text == Id3v2Text::Year && version > 2)
            takeNamed("TYE", "TYER");
        if (entries.empty() && restUnread)
            mapped.unreadable[i] = Id3v2Unreadable::RestOfTag;
    }
    return mapped;
}
