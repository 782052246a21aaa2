// SPDX-License-Identifier: GPL-3.0-or-later
// A new ID3v2 tag made from an old one and the texts the user changed: every
// frame that no change touches is copied byte for byte, in its place; only
// the changed frames are made anew. A tag that cannot be copied so, whole
// and safely, is refused, never written: so is one that TagLib, which many
// players read tags with, takes for other frames than our walk, before and
// after the change. Nothing of TagLib here.
#pragma once

#include "id3v2_frames.h"
#include "id3v2_mapped_frames.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Why a tag cannot be written back.
enum class Id3v2RewriteRefusal {
    NotATag,           // no tag header, or bytes that end before the size it gives
    Version22,
    Unsynchronised,    // a whole tag of version 2.3, the frames' headers too
    ExtendedHeaderCrc, // a checksum over frames that would change
    UnknownFlag,       // of the tag, its extended header or a frame
    Compressed,
    Encrypted,
    Grouped,
    UnwalkedFrames,    // bytes that are no frame, a frame past the tag's end, too many frames
    BytesAfterFrames,  // padding that is not all zeros
    FramesDisagree,    // TagLib lists other frames than our walk, or would in the new tag
    BadText,           // a new text that is not UTF-8
    TooLarge,          // more than the 256 MB that a tag's size can say
};

struct Id3v2Changes {
    // For each text: nullopt, its frames stay as they are; an empty text,
    // every frame it may come from is removed; else its new text, in UTF-8.
    std::array<std::optional<std::string>, kId3v2TextCount> byText;

    std::optional<std::string>& operator[](Id3v2Text t) { return byText[static_cast<std::size_t>(t)]; }
    const std::optional<std::string>& operator[](Id3v2Text t) const { return byText[static_cast<std::size_t>(t)]; }
};

struct Id3v2Rewrite {
    std::string tag; // the new tag's bytes; empty when refused
    std::optional<Id3v2RewriteRefusal> refusal;
};

// Padding given to a tag that has to grow, so that the next change fits.
inline constexpr std::uint32_t kId3v2GrownPadding = 4096;

// Nullopt when the tag at the source's start can be written back, as far
// as the frames' headers and the padding tell: reads them, not the frames,
// so that FramesDisagree is left to the rewrite.
std::optional<Id3v2RewriteRefusal> id3v2RewriteRefusal(Id3v2Source& source);
// The same for the tag at the start of the file. Throws IoError.
std::optional<Id3v2RewriteRefusal> id3v2RewriteRefusal(const std::string& path);

// The tag's bytes from its "ID3"; what follows its end (the audio) is left
// out. The new tag keeps the old one's version and, when the frames fit in
// its padding, its length; else it grows by what the frames need and
// kId3v2GrownPadding. A changed frame keeps its text encoding when that
// holds the new text, else takes UTF-16 with byte order mark (version 2.3)
// or UTF-8 (2.4); a new one is ISO-8859-1 when its text is ASCII. A new
// track keeps the old one's "/total", a comment its language ("fra" for a
// new one).
Id3v2Rewrite rewriteId3v2Tag(std::string_view tag, const Id3v2Changes& changes);
