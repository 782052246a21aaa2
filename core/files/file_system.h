// SPDX-License-Identifier: GPL-3.0-or-later
// What a path names, what tells that a file changed, and the making of
// folders, through the system's own paths (bytes on POSIX, UTF-8 on Windows)
// so that a name outside the system's encoding is still the same file.
#pragma once

#include "file_layer.h"

#include <cstdint>
#include <optional>
#include <string>

enum class PathKind { Missing, RegularFile, Folder, Other };

// What the path names, through any links.
PathKind pathKind(const std::string& path);

// What tells that a file changed: its size and modification time.
struct FileStamp {
    std::int64_t size = 0;
    FileTime modified;
    bool operator==(const FileStamp&) const = default;
};

// The file's stamp now; nullopt when it is missing or cannot be opened.
std::optional<FileStamp> fileStamp(const std::string& path);

// The folder and every missing folder above it; true when it exists after.
bool makeFolders(const std::string& path);
