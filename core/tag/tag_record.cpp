// SPDX-License-Identifier: GPL-3.0-or-later
#include "tag_record.h"

#include "int_conversion.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

constexpr char kSignature[3] = {'T', 'A', 'G'};

bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// A text ends at a NUL it may hold, as an edit box's text does, so that no
// zero byte gets into a text field.
void fillField(char* field, std::size_t width, const std::string& text)
{
    const std::size_t length = std::min(text.find('\0'), text.size());
    for (std::size_t i = 0; i < width; ++i)
        field[i] = i < length ? text[i] : ' ';
}

} // namespace

bool isTag(const TagRecord& record)
{
    return std::memcmp(record.signature, kSignature, sizeof kSignature) == 0;
}

std::string readFieldText(const char* field, std::size_t width)
{
    const void* nul = std::memchr(field, '\0', width);
    const char* end = nul ? static_cast<const char*>(nul) : field + width;
    const char* first = std::find_if_not(field, end, isBlank);
    // Most tags pad their fields with spaces: eight of them at a time.
    constexpr char kSpaces[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    while (end - first >= 8 && std::memcmp(end - 8, kSpaces, 8) == 0)
        end -= 8;
    while (end != first && isBlank(end[-1]))
        --end;
    return std::string(first, end);
}

std::size_t fieldWidth(TagField field, std::size_t commentWidth)
{
    switch (field) {
    case TagField::Year:
        return sizeof(TagRecord::year);
    case TagField::Comment:
        return commentWidth;
    case TagField::Genre:
        return std::string::npos;
    default:
        return sizeof(TagRecord::title);
    }
}

std::string genreText(std::uint8_t genre) { return std::to_string(genre); }

TagTexts readTagTexts(const TagRecord& r)
{
    return {{readFieldText(r.title, sizeof r.title), readFieldText(r.artist, sizeof r.artist),
             readFieldText(r.album, sizeof r.album), readFieldText(r.year, sizeof r.year),
             readFieldText(r.comment, sizeof r.comment), genreText(r.genre)}};
}

std::uint8_t trackNumber(const TagRecord& r)
{
    return r.comment[28] == '\0' ? static_cast<std::uint8_t>(r.comment[29]) : 0;
}

TagContent readTagContent(const TagRecord& r) { return {readTagTexts(r), trackNumber(r)}; }

// A text is written up to a NUL it may hold, so only that part counts.
bool trackAndCommentConflict(const std::string& comment, std::uint8_t track)
{
    return track != 0 && std::min(comment.find('\0'), comment.size()) > kCommentWidthWithTrack;
}

TagRecord buildTag(const TagTexts& t, std::uint8_t track)
{
    TagRecord r{};
    std::memcpy(r.signature, kSignature, sizeof kSignature);
    fillField(r.title, sizeof r.title, t[TagField::Title]);
    fillField(r.artist, sizeof r.artist, t[TagField::Artist]);
    fillField(r.album, sizeof r.album, t[TagField::Album]);
    fillField(r.year, sizeof r.year, t[TagField::Year]);
    if (trackAndCommentConflict(t[TagField::Comment], track))
        throw std::invalid_argument("the comment leaves no room for the track");
    if (track != 0) {
        fillField(r.comment, kCommentWidthWithTrack, t[TagField::Comment]);
        r.comment[28] = '\0';
        r.comment[29] = static_cast<char>(track);
    } else {
        fillField(r.comment, sizeof r.comment, t[TagField::Comment]);
    }
    // No genre is 255, as players read it; 0 would be "Blues".
    r.genre = t[TagField::Genre].empty() ? kNoGenre
                                         : static_cast<std::uint8_t>(parseInteger(t[TagField::Genre]) & 0xFF);
    return r;
}

TagRecord buildTag(const TagContent& content) { return buildTag(content.texts, content.track); }
