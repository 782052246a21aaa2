// SPDX-License-Identifier: GPL-3.0-or-later
// What the start of a file held when the program read it: the ID3v2 tag's
// length and a digest of its header, every frame's header and the data of
// the frames of up to 64 kB. Another program that retags the file and keeps
// its date changes them, as the check before a write must see; a picture
// is known by its header alone, so that the open never reads it. A write
// copies the frames it does not change from the bytes it reads itself.
#pragma once

#include "file_layer.h"
#include "id3v2_frames.h"

#include <cstdint>
#include <string>
#include <string_view>

struct Id3v2Snapshot {
    std::uint32_t length = 0; // 0: the file starts with no tag
    std::uint64_t digest = 0;
    bool operator==(const Id3v2Snapshot&) const = default;
};

// The whole tag's bytes from "ID3", as far as the file holds them, for a
// write; empty when it starts with none. Bounded by the 256 MB that a
// tag's size can say. Throws IoError.
std::string readId3v2TagBytes(BinaryFile& file);
// Through the file open, which stays open. Throws IoError.
Id3v2Snapshot takeId3v2Snapshot(BinaryFile& file);
// The same through a source over that file, which a walk after it reads again.
Id3v2Snapshot takeId3v2Snapshot(BinaryFile& file, Id3v2Source& source);
