// SPDX-License-Identifier: GPL-3.0-or-later
// One row of the folder window: a file's name and its ID3v1 tag as bytes in
// the code page, and, once its ID3v2 tag has been looked at, what players
// show where a field differs from it. Kept as bytes: a folder of thousands
// of files converts only the cells that are drawn.
#pragma once

#include "code_page.h"
#include "folder_row.h"
#include "id3v2_fill.h"
#include "id3v2_players_texts.h"
#include "tag_fields.h"

#include <optional>
#include <string>
#include <vector>

struct PlayersDifference {
    Id3v2Text text;
    PlayersText shown;
    bool operator==(const PlayersDifference&) const = default;
};

struct FolderTableRow {
    std::string name; // the system's own
    TagContent tag;   // each text's first line, as the main window shows it
    bool hasTag = false;
    bool hasId3v2 = false;
    // The file layer's code when the file could not be read: its row then
    // shows no tag.
    std::optional<int> failure;
    std::vector<PlayersDifference> players; // in the order of Id3v2Text
    // The same read as the batch's write checks it; the model takes it.
    FolderRow file;
};

// One open of the file: its status, its first 10 bytes and its last 128.
// Throws nothing: a failure is kept in the row.
FolderTableRow readFolderTableRow(const std::string& folder, std::string name);
// Whether the row's file was gone when it was read: the row is dropped.
bool vanished(const FolderTableRow& row);
// Where the row's ID3v2 tag differs from its ID3v1 tag, by the rule of the
// main window's marks; none when the ID3v2 tag cannot be read.
std::vector<PlayersDifference> playersDifferences(const std::string& path, const TagContent& tag,
                                                  const CodePage& page, const TextFitter& fit);
