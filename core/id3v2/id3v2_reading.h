// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the ID3v2 tag at the start of a file, as the fill takes them:
// our walk finds and checks the seven frames, TagLib reads their texts.
// Only the frames' headers and those frames are read, however large the tag.
#pragma once

#include "id3v2_frames.h"
#include "id3v2_tag.h"

#include <string>

// Throws Id3v2TagError when the tag cannot be read at all.
Id3v2Texts readId3v2Texts(Id3v2Source& source);
// The same from the start of the file. Throws IoError, or Id3v2TagError
// also when the file starts with no tag.
Id3v2Texts readId3v2Texts(const std::string& path);
