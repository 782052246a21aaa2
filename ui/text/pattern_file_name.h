// SPDX-License-Identifier: GPL-3.0-or-later
// A file's name as the patterns take it: UTF-8 (a byte that is no character
// of the system's encoding as U+FFFD), the extension left out, and the new
// path that a name built from the tags gives, in the system's encoding.
#pragma once

#include "file_name_building.h"
#include "file_name_pattern.h"
#include "file_name_values.h"

#include <string>

// What the pattern reads of the file at path.
std::string patternStem(const std::string& path);

struct NewFileName {
    BuiltFileName built;
    // The file's folder and the built name, the system's own.
    std::string path;
    // The built name is the file's own: nothing to move.
    bool unchanged = false;
};

// The extension as the file has it.
NewFileName newFileName(const std::string& path, const FileNamePattern& pattern, const FileNameValues& values);
