// SPDX-License-Identifier: GPL-3.0-or-later
#include "id3v2_edits.h"

#include "genres.h"
#include "id3v2_reading.h"
#include "int_conversion.h"
#include "tag_record.h"

std::optional<Id3v2Changes> askedId3v2Changes(const Id3v2Edits& edits, const Id3v2Texts& frames,
                                              std::size_t commentLimit, const CodePage& page,
                                              const LongId3v2TextQuestion& ask)
{
    Id3v2Changes changes;
    bool any = false;
    for (const TagField field : kAllTagFields) {
        const auto index = static_cast<std::size_t>(field);
        const std::optional<std::string>& text = edits[index];
        if (!text)
            continue;
        const std::optional<Id3v2Frame>& frame = frames[static_cast<Id3v2Text>(field)];
        const bool long_ = field != TagField::Genre && frame &&
                           page.fromUtf16(utf8ToUtf16(frame->utf8)).size() > fieldWidth(field, commentLimit);
        if (long_ && *text != frame->utf8 && !ask({field, *text, frame->utf8}))
            continue;
        changes.byText[index] = *text;
        any = true;
    }
    const auto track = static_cast<std::size_t>(Id3v2Text::Track);
    if (edits[track]) {
        changes.byText[track] = edits[track];
        any = true;
    }
    if (!any)
        return std::nullopt;
    return changes;
}

Id3v2Texts framesBeforeWrite(const std::string& path)
{
    try {
        return readId3v2Texts(path);
    } catch (const Id3v2TagError&) {
        return {}; // no frame to lose
    }
}

std::string id3v2TrackText(std::uint8_t track) { return track != 0 ? std::to_string(track) : std::string(); }

std::optional<std::string> id3v2GenreText(const std::string& number)
{
    if (number.empty())
        return std::string();
    const std::optional<std::string_view> name = genreName(parseInteger(number));
    if (!name)
        return std::nullopt;
    return std::string(*name);
}
