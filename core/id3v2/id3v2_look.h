// SPDX-License-Identifier: GPL-3.0-or-later
// What is read of a file's ID3v2 tag just after the open, away from it: the
// texts that players show, whether the tag can be written back and what the
// check before a write into it compares. One open of the file, and only the
// frames' headers and the seven mapped frames are read: never a picture.
#pragma once

#include "code_page.h"
#include "id3v2_players_texts.h"
#include "id3v2_rewrite.h"
#include "id3v2_snapshot.h"

#include <optional>
#include <string>

struct Id3v2Look {
    // nullopt where that part could not be read.
    std::optional<Id3v2PlayersTexts> texts;
    std::optional<Id3v2Snapshot> seen;
    // Why the tag cannot be written back; meaningful only with seen.
    std::optional<Id3v2RewriteRefusal> refusal;
};

// Throws nothing: a part that cannot be read is left out.
Id3v2Look lookAtId3v2Tag(const std::string& path, const CodePage& page, const TextFitter& fit);
