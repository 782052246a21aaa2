// SPDX-License-Identifier: GPL-3.0-or-later
// Whether TagLib, which many players read tags with, finds in a tag the
// frames that our walk found: a tag it reads otherwise is not ours to keep.
// Nothing of TagLib in this header.
#pragma once

#include "id3v2_frames.h"

#include <string_view>

// tag: the tag's bytes from its "ID3", whole; walk: our walk over them,
// which went to the tag's end or its padding. True when TagLib 1.13 lists
// the same frames in the same order, each with the same size and the id it
// gives the stored one (version 2.3's TYER is its TDRC).
bool tagLibListsTheWalkedFrames(std::string_view tag, const Id3v2Walk& walk);
