// SPDX-License-Identifier: GPL-3.0-or-later
// A tag with one text changed, as the write tests put it into files.
#pragma once

#include "id3v2_rewrite.h"

#include <string>

inline std::string rewrittenTag(const std::string& tag, Id3v2Text text, const std::string& utf8)
{
    Id3v2Changes changes;
    changes[text] = utf8;
    return rewriteId3v2Tag(tag, changes).tag;
}
