// SPDX-License-Identifier: GPL-3.0-or-later
// batch: a folder's MP3 files edited at once, written in one step and taken back in one.
// One file of the folder as one open read it: its ID3v1 tag, whether it
// starts with an ID3v2 tag, and what the check before a write compares;
// or why it could not be read.
#pragma once

#include "id3v2_players_texts.h"
#include "id3v2_rewrite.h"
#include "seen_file.h"
#include "tag_fields.h"

#include <memory>
#include <optional>
#include <string>

struct FolderRow {
    std::string path; // UTF-8
    // The IoError code when the file could not be read; the rest is then empty.
    std::optional<int> error;
    TagContent content;
    bool endsWithTag = false;
    bool startsWithId3v2 = false;
    SeenFile seen;
    // From the look at the ID3v2 tag, which comes apart from the read.
    bool id3v2LookedAt = false;
    std::optional<Id3v2RewriteRefusal> id3v2Refusal;
    // Shared, never changed: a row without one costs a pointer, not the
    // texts' room, in a folder of thousands.
    std::shared_ptr<const Id3v2PlayersTexts> id3v2Texts;
};

// One open of the file, as the window's reading thread calls it per file.
// Throws nothing: a failure is the row's error.
FolderRow readFolderRow(const std::string& path);
// The row of a file just written, from what the write saw of it, with no
// read more. A new ID3v2 tag's texts are to be looked at again.
FolderRow rowAsWritten(const FolderRow& before, const SeenFile& after,
                       std::optional<Id3v2RewriteRefusal> id3v2Refusal, bool id3v2Changed);
