// SPDX-License-Identifier: GPL-3.0-or-later
// What show tells of one file, in UTF-8 made from the code page in force:
// its ID3v1 fields, or none, and beside each field what the ID3v2 tag, which
// players show instead, holds where it differs.
#pragma once

#include "code_page.h"
#include "id3v2_mapped_frames.h"

#include <array>
#include <optional>
#include <string>

struct FileRecord {
    std::string path; // the system's own
    // The six fields then the track, by Id3v2Text, UTF-8; nullopt: no tag.
    std::optional<std::array<std::string, kId3v2TextCount>> fields;
    std::string genreName; // UTF-8, empty when the genre names none
    std::array<std::optional<std::string>, kId3v2TextCount> players;

    const std::string& field(Id3v2Text which) const { return (*fields)[static_cast<std::size_t>(which)]; }
};

// Throws the core's errors (IoError…) when the file cannot be read.
FileRecord readFileRecord(const std::string& path, const CodePage& page);
