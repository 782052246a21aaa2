// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_record.h"

#include "genres.h"
#include "id3v2_look.h"
#include "tags_look.h"
#include "track_number.h"
#include "whole_character_fit.h"

#include <QString>

#include <charconv>
#include <system_error>

// The six fields come first in Id3v2Text, in TagField's order.
static_assert(static_cast<int>(Id3v2Text::Genre) == static_cast<int>(TagField::Genre));

namespace {

// Beside each field, what the ID3v2 tag holds where it differs from the tag.
void addPlayersTexts(FileRecord& record, const std::string& path, const CodePage& page, const TagContent& tag)
{
    const Id3v2Look look = lookAtId3v2Tag(path, page, pasteFitter(page));
    if (!look.texts)
        return;
    const std::string track = trackText(tag.track);
    for (std::size_t i = 0; i < kId3v2TextCount; ++i)
        if (const std::optional<PlayersText> players = look.texts->differing(static_cast<Id3v2Text>(i), tag.texts, track))
            record.setPlayers(static_cast<Id3v2Text>(i), QString::fromStdU16String(players->text).toStdString());
}

} // namespace

std::string_view FileRecord::field(Id3v2Text which, std::string& scratch) const
{
    if (which == Id3v2Text::Track)
        return scratch = trackText(tag_->track);
    const std::string& bytes = tag_->texts[static_cast<TagField>(which)];
    if (isAscii(bytes))
        return bytes;
    return scratch = page_.toUtf8(bytes);
}

std::string_view FileRecord::genreName() const
{
    if (!tag_)
        return {};
    const std::string& text = tag_->texts[TagField::Genre]; // the byte's number, as the tag read it
    int number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc())
        return {};
    return ::genreName(number).value_or(std::string_view());
}

FileRecord readFileRecord(const std::string& path, const CodePage& page)
{
    // The tag as the folder window shows it, in one open; the ID3v2 tag is
    // looked at only when the file starts with one, as the main window
    // looks at it.
    TagsLook look = lookAtTags(path);
    FileRecord record(path, page);
    if (look.startsWithId3v2) {
        static const TagContent noTag;
        addPlayersTexts(record, path, page, look.tag ? *look.tag : noTag);
    }
    if (look.tag)
        record.setTag(std::move(*look.tag));
    return record;
}
