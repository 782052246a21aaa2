// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_record.h"

#include "editing_session.h"
#include "genres.h"
#include "qt_text.h"
#include "whole_character_fit.h"

namespace {

std::string utf8Of(const std::string& bytes, const CodePage& page)
{
    return fromCodePage(bytes, page).toStdString();
}

} // namespace

FileRecord readFileRecord(const std::string& path, const CodePage& page)
{
    // The window's own read of a file: the same tag, the same players' texts.
    EditingSession session(page);
    session.openFile(path);
    session.takeId3v2Now(pasteFitter(page));
    FileRecord record;
    record.path = path;
    if (session.canRemove()) {
        std::array<std::string, kId3v2TextCount> fields;
        for (const TagField field : kAllTagFields)
            fields[static_cast<std::size_t>(field)] = utf8Of(session.text(field), page);
        fields[static_cast<std::size_t>(Id3v2Text::Track)] = session.track();
        record.fields = std::move(fields);
        const std::string& genre = session.text(TagField::Genre);
        if (!genre.empty())
            if (const std::optional<std::string_view> name = genreName(std::stoll(genre)))
                record.genreName = std::string(*name);
    }
    for (std::size_t i = 0; i < kId3v2TextCount; ++i)
        if (const std::optional<PlayersText> players = session.playersText(static_cast<Id3v2Text>(i)))
            record.players[i] = QString::fromStdU16String(players->text).toStdString();
    return record;
}
