// SPDX-License-Identifier: GPL-3.0-or-later
#include "id3v2_players_texts.h"

#include "genres.h"
#include "int_conversion.h"
#include "track_number.h"

namespace {

PlayersText bounded(std::u16string text)
{
    PlayersText shown;
    if (text.size() > kMostPlayersTextUnits) {
        std::size_t end = kMostPlayersTextUnits;
        // Not between the two halves of a character.
        if (text[end] >= 0xDC00 && text[end] < 0xE000)
            --end;
        text.resize(end);
        shown.cut = true;
    }
    shown.text = std::move(text);
    return shown;
}

// Players show a genre given by number, "(17)" or "17", by its name.
std::u16string genreShown(std::u16string text, const std::string& number)
{
    const std::size_t first = text.find_first_not_of(u' ');
    const bool byNumber = first != std::u16string::npos && (text[first] == u'(' || (text[first] >= u'0' && text[first] <= u'9'));
    if (!number.empty() && byNumber)
        if (const std::optional<std::string_view> name = genreName(parseInteger(number)))
            return std::u16string(name->begin(), name->end());
    return text;
}

// The genre and the track are numbers: "017" is 17.
bool sameValue(Id3v2Text which, const std::string& field, const std::string& mapped)
{
    if (which == Id3v2Text::Track)
        return parseTrack(field) == parseTrack(mapped);
    if (which == Id3v2Text::Genre && !field.empty() && !mapped.empty())
        return parseInteger(field) == parseInteger(mapped);
    return field == mapped;
}

} // namespace

Id3v2PlayersTexts::Id3v2PlayersTexts(const Id3v2Texts& texts, const CodePage& page, const TextFitter& fit)
{
    const Id3v2Fill fill = fillFromId3v2(texts, {}, {}, page, fit);
    for (std::size_t i = 0; i < kId3v2TextCount; ++i) {
        const auto which = static_cast<Id3v2Text>(i);
        const std::optional<Id3v2Frame>& frame = texts[which];
        if (!frame || texts.unreadable[i])
            continue;
        std::u16string text = id3v2FrameText(*frame, page);
        std::string value;
        if (which == Id3v2Text::Track) {
            value = fill.track;
        } else {
            value = fill.texts[static_cast<TagField>(which)];
            if (which == Id3v2Text::Genre)
                text = genreShown(std::move(text), value);
        }
        mapped_[i] = Mapped{std::move(value), bounded(std::move(text))};
    }
    if (texts.unreadable[static_cast<std::size_t>(Id3v2Text::Track)])
        commentBesideTrack_ = fillFromId3v2(texts, {}, "1", page, fit).texts[TagField::Comment];
}

std::optional<PlayersText> Id3v2PlayersTexts::differing(Id3v2Text which, const TagTexts& fields,
                                                        const std::string& track) const
{
    const std::optional<Mapped>& mapped = mapped_[static_cast<std::size_t>(which)];
    if (!mapped)
        return std::nullopt;
    const std::string& field = which == Id3v2Text::Track ? track : fields[static_cast<TagField>(which)];
    const std::string& value = which == Id3v2Text::Comment && commentBesideTrack_ && parseTrack(track) != 0
                                   ? *commentBesideTrack_
                                   : mapped->value;
    if (sameValue(which, field, value))
        return std::nullopt;
    return mapped->shown;
}
