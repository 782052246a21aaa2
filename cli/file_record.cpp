// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_record.h"

#include "folder_row.h"
#include "genres.h"
#include "id3v2_look.h"
#include "io_error.h"
#include "track_number.h"
#include "whole_character_fit.h"

#include <QString>

FileRecord readFileRecord(const std::string& path, const CodePage& page)
{
    // The read of one row of the folder window, in one open: the same tag
    // as the main window shows; the ID3v2 tag is looked at only when the
    // file starts with one, as the main window looks at it.
    const FolderRow row = readFolderRow(path);
    if (row.error)
        throw IoError(*row.error);
    FileRecord record;
    record.path = path;
    const std::string track = trackText(row.content.track);
    if (row.endsWithTag) {
        std::array<std::string, kId3v2TextCount> fields;
        for (const TagField field : kAllTagFields)
            fields[static_cast<std::size_t>(field)] = page.toUtf8(row.content.texts[field]);
        fields[static_cast<std::size_t>(Id3v2Text::Track)] = track;
        record.fields = std::move(fields);
        const std::string& genre = row.content.texts[TagField::Genre];
        if (!genre.empty())
            if (const std::optional<std::string_view> name = genreName(std::stoll(genre)))
                record.genreName = std::string(*name);
    }
    if (!row.startsWithId3v2)
        return record;
    const Id3v2Look look = lookAtId3v2Tag(path, page, pasteFitter(page));
    if (!look.texts)
        return record;
    for (std::size_t i = 0; i < kId3v2TextCount; ++i)
        if (const std::optional<PlayersText> players = look.texts->differing(static_cast<Id3v2Text>(i),
                                                                            row.content.texts, track))
            record.players[i] = QString::fromStdU16String(players->text).toStdString();
    return record;
}
