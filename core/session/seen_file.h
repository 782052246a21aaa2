// SPDX-License-Identifier: GPL-3.0-or-later
// What the program saw of a file: its end, where the ID3v1 tag lives, and
// its start, where the ID3v2 tag does. Another program changed the file
// since when either differs.
#pragma once

#include "file_snapshot.h"
#include "id3v2_snapshot.h"

#include <optional>

struct SeenFile {
    FileSnapshot end;
    Id3v2Snapshot start;
    bool operator==(const SeenFile&) const = default;
};

// Through the file open, which stays open. Throws IoError.
SeenFile seeFile(BinaryFile& file);
// None when the file cannot be seen: after a change that went in, what
// comes next then meets the failure on its own.
std::optional<SeenFile> seeFileOrNone(BinaryFile& file);
// Opens the file for the look.
std::optional<SeenFile> seeFileOrNone(const std::string& path);
