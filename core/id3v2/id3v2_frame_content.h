// SPDX-License-Identifier: GPL-3.0-or-later
// The data of one ID3v2 frame as its fields lay it out: its group, its
// encryption method and its data length taken off, its unsynchronisation
// undone, inflated where it is compressed; never more than a bound, however
// large the frame says it is. Nothing of TagLib here.
#pragma once

#include "id3v2_frames.h"

#include <cstddef>
#include <optional>
#include <string>

// Why a field's frame, which the tag holds, cannot be read.
enum class Id3v2Unreadable {
    CutShort,   // it runs past the end of the tag
    TooLarge,   // stored or inflated, it is larger than any field needs
    Encrypted,
    Damaged,    // its compressed data does not inflate
    UnknownEncoding,
    Utf16WithoutByteOrderMark,
    BadUtf16,   // a lone surrogate, or an odd byte
    BadUtf8,
    RestOfTag,  // no such frame before bytes that are no frame: it may be there
};

struct Id3v2FrameContent {
    std::string bytes;
    std::optional<Id3v2Unreadable> unreadable;
};

// At most limit bytes of data, read or inflated; a larger frame is TooLarge
// and is not read.
Id3v2FrameContent readId3v2FrameContent(Id3v2TagBody& body, const Id3v2FrameEntry& frame, std::size_t limit);
