// SPDX-License-Identifier: GPL-3.0-or-later
// What the start of a file held when the program read it: the ID3v2 tag's
// length and a digest of its bytes, read a piece at a time, so that a
// picture is never held in memory. Another program that retags the file
// and keeps its date changes them, as the check before a write must see.
#pragma once

#include "file_layer.h"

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
// The same snapshot from bytes that readId3v2TagBytes gave.
Id3v2Snapshot id3v2SnapshotOf(std::string_view tag);
// Through the file open, which stays open. Throws IoError.
Id3v2Snapshot takeId3v2Snapshot(BinaryFile& file);
