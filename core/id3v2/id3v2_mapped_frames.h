// SPDX-License-Identifier: GPL-3.0-or-later
// The seven frames whose texts an ID3v1 tag can hold, found by our own walk
// over the tag and checked before TagLib reads any of them: a frame that
// exists but cannot be read is said, with why, and never reaches TagLib.
// Nothing of TagLib here.
#pragma once

#include "id3v2_frame_content.h"
#include "id3v2_frames.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

enum class Id3v2Text { Title, Artist, Album, Year, Comment, Genre, Track };
inline constexpr std::size_t kId3v2TextCount = 7;

// No field needs more than a few hundred bytes of a frame.
inline constexpr std::size_t kMostTextFrameBytes = 1024 * 1024;

struct Id3v2MappedFrames {
    // Each frame's data, its text encoding checked: TIT2, TPE1, TALB, TDRC
    // (or TYER), the first COMM without description, TCON, TRCK, or their
    // version 2.2 names. Nullopt for a frame the tag lacks or cannot give.
    std::array<std::optional<std::string>, kId3v2TextCount> data;
    std::array<std::optional<Id3v2Unreadable>, kId3v2TextCount> unreadable;
    // Every frame of the walk that the text may come from, by index, the
    // one it comes from first: a year's TYER after its TDRC, a second TIT2.
    std::array<std::vector<std::size_t>, kId3v2TextCount> entries;

    std::optional<std::string>& operator[](Id3v2Text t) { return data[static_cast<std::size_t>(t)]; }
    const std::optional<std::string>& operator[](Id3v2Text t) const { return data[static_cast<std::size_t>(t)]; }
};

// Nullopt when the tag cannot be read at all: no header, a tag of size 0,
// frames that cannot be found, or bytes that are no frame from the start.
std::optional<Id3v2MappedFrames> findMappedId3v2Frames(Id3v2Source& source);
// The same over a walk already made of the body.
std::optional<Id3v2MappedFrames> mapId3v2Frames(Id3v2TagBody& body, const Id3v2Walk& walk);
