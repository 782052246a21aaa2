// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_table_row.h"

#include "id3v2_tag.h"
#include "io_error.h"
#include "path_parts.h"
#include "track_number.h"

// Turns one file into a row, then works out where its two tags differ. readFolderTableRow copies
// the tag and its flags out of the read when there was no error, and vanished tests the failure it
// kept. playersDifferences is a separate, later step that reads the file by its path again.
FolderTableRow readFolderTableRow(const std::string& folder, std::string name)
{
    FolderTableRow row;
    row.file = readFolderRow(pathInFolder(folder, name));
    // Moved after the path was built from it; the other way round the path would lack the name.
    row.name = std::move(name);
    row.failure = row.file.error;
    if (!row.failure) {
        row.hasId3v2 = row.file.startsWithId3v2;
        row.hasTag = row.file.endsWithTag;
        row.tag = row.file.content;
    }
    return row;
}

bool vanished(const FolderTableRow& row)
{
    return row.failure == io_code::FileNotFound || row.failure == io_code::PathNotFound;
}

std::vector<PlayersDifference> playersDifferences(const std::string& path, const TagContent& tag,
                                                  const CodePage& page, const TextFitter& fit)
{
    std::vector<PlayersDifference> differences;
    try {
        const Id3v2PlayersTexts players = readId3v2PlayersTexts(path, page, fit);
        const std::string track = trackText(tag.track);
        // i climbs through Id3v2Text, which gives the list its order.
        for (std::size_t i = 0; i < kId3v2TextCount; ++i) {
            const auto which = static_cast<Id3v2Text>(i);
            if (std::optional<PlayersText> shown = players.differing(which, tag.texts, track))
                differences.push_back({which, std::move(*shown)});
        }
    } catch (const std::exception&) {
        // A tag that cannot be read (IoError, Id3v2TagError) shows no mark,
        // as in the main window.
    }
    return differences;
}
