// SPDX-License-Identifier: GPL-3.0-or-later
// id3v2: the ID3v2 tag, its header, its frames read by TagLib, the fields filled from them.
// The texts of the ID3v2 tag at the start of an MP3 file that an ID3v1 tag
// can hold, parsed by TagLib from the frames that our walk found and
// checked: with the rendering of changed frames and the check that TagLib
// lists the frames that the walk found, the only place that knows TagLib.
// No Qt here either.
#pragma once

#include "id3v2_mapped_frames.h"

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

struct Id3v2Frame {
    // The frame's text, or its first field where it holds several, as UTF-8.
    std::string utf8;
    // Set for a frame marked ISO-8859-1: its bytes as they stand, which
    // older taggers wrote in their system's code page.
    std::optional<std::string> latin1Bytes;
    bool operator==(const Id3v2Frame&) const = default;
};

// TIT2, TPE1, TALB, TDRC (or TYER), the first COMM without description,
// TCON's raw text, TRCK; nullopt for a frame the tag lacks, or one that it
// holds but that cannot be read, which unreadable says.
struct Id3v2Texts {
    std::array<std::optional<Id3v2Frame>, kId3v2TextCount> byText;
    std::array<std::optional<Id3v2Unreadable>, kId3v2TextCount> unreadable;

    std::optional<Id3v2Frame>& operator[](Id3v2Text t) { return byText[static_cast<std::size_t>(t)]; }
    const std::optional<Id3v2Frame>& operator[](Id3v2Text t) const { return byText[static_cast<std::size_t>(t)]; }
};

// The file starts with no ID3v2 tag that can be read.
class Id3v2TagError : public std::runtime_error {
public:
    Id3v2TagError() : std::runtime_error("no readable ID3v2 tag") {}
};

// The frames' texts, as TagLib reads them.
Id3v2Texts parseId3v2Texts(const Id3v2MappedFrames& frames);
