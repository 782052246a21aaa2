// SPDX-License-Identifier: GPL-3.0-or-later
// What a file looked like when the program read it. Another program has
// changed it since when its size, modification time or last bytes differ:
// the tag lives in those bytes, and a tagger that keeps the date still
// changes them.
#pragma once

#include "file_layer.h"

#include <cstdint>
#include <optional>
#include <string>

struct FileSnapshot {
    std::int64_t size = 0;
    FileTime modified;
    std::string lastBytes; // the last 128, or the whole of a shorter file
    bool operator==(const FileSnapshot&) const = default;
};

// Through a file already open. Throws IoError.
FileSnapshot takeSnapshot(BinaryFile& file);
FileSnapshot takeSnapshot(const std::string& path);
// The same, or none when the file cannot be seen: after a change that went
// in, what comes next then meets the failure on its own.
std::optional<FileSnapshot> snapshotOrNone(BinaryFile& file);
