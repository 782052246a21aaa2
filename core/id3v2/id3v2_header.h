// SPDX-License-Identifier: GPL-3.0-or-later
// The ID3v2 tag that may stand at the start of an MP3 file: at the open, the
// program only tells the user that players will show it instead.
#pragma once

#include "file_layer.h"

#include <array>
#include <cstdint>
#include <string>

using Id3v2HeaderBytes = std::array<unsigned char, 10>;

// "ID3", a major version of 2, 3 or 4 and a revision below 255, a flags
// byte, then a size of four bytes of seven bits each.
bool isId3v2Header(const Id3v2HeaderBytes& bytes);
// The whole tag's length in bytes as a valid header gives it: the header,
// the size it holds and a version 4 tag's footer.
std::uint32_t id3v2TagLength(const Id3v2HeaderBytes& header);

// Reads the file's first 10 bytes, and nothing else. False for a file that
// is shorter. Throws IoError.
bool startsWithId3v2Tag(const std::string& path);
// The same through a file already open, which stays open.
bool startsWithId3v2Tag(BinaryFile& file);
