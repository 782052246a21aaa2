// SPDX-License-Identifier: GPL-3.0-or-later
// What a cell of the folder's table can hold, as bytes in the code page: the
// window's validator composes and cuts what the user types, and these rules
// refuse what the tag's field still could not hold.
#pragma once

#include "id3v2_mapped_frames.h"

#include <cstddef>
#include <optional>
#include <string>

// The table's columns that edit the tag: the six fields then the track, in
// the order of the ID3v2 texts.
using CellField = Id3v2Text;

enum class CellRefusal {
    TooLong,        // more bytes than the field's width
    NotDigits,      // a year, genre or track with anything but digits
    AboveHighest,   // a genre or a track above 255
    UnreadableFile, // the row's file could not be read: nothing to edit
};

// commentWidth: 28 while the row's track is set, else 30.
std::optional<CellRefusal> cellRefusal(CellField field, const std::string& bytes, std::size_t commentWidth);
// The form the tag gives back: a genre or a track without leading zeros,
// a track of 0 as none. Only for bytes that the rules let through.
std::string normalCellText(CellField field, const std::string& bytes);
