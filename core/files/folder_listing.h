// SPDX-License-Identifier: GPL-3.0-or-later
// The MP3 files of a folder, by the system's own names (bytes on POSIX,
// UTF-8 on Windows), with the folder's modification time, which changes
// when a file comes or goes.
#pragma once

#include "file_layer.h"

#include <string>
#include <string_view>
#include <vector>

struct FolderListing {
    FileTime modified;
    std::vector<std::string> names; // in the system's order
};

// The regular files (or links to one) whose names end in ".mp3", in any
// case. Throws IoError when the folder cannot be read.
FolderListing listMp3Files(const std::string& folder);
// Throws IoError.
FileTime folderModificationTime(const std::string& folder);
// The folders within, in the system's order, without "." and "..": a link
// to a folder is left out, so that a walk down the tree cannot loop.
// Throws IoError when the folder cannot be read.
std::vector<std::string> listSubfolders(const std::string& folder);
// ".mp3" in any case ends the name.
inline bool hasMp3Extension(std::string_view name)
{
    if (name.size() <= 4)
        return false;
    const std::string_view end = name.substr(name.size() - 4);
    return end[0] == '.' && (end[1] | 0x20) == 'm' && (end[2] | 0x20) == 'p' && end[3] == '3';
}
