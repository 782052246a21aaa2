// SPDX-License-Identifier: GPL-3.0-or-later
// A file name's extension, which the patterns leave out: from its last dot
// on, unless that dot starts the name (".mp3" is a name with none).
#pragma once

#include <string_view>

struct SplitFileName {
    std::string_view stem;
    // With its dot, or empty.
    std::string_view extension;
};

SplitFileName splitExtension(std::string_view fileName);
