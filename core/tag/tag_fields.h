// SPDX-License-Identifier: GPL-3.0-or-later
// The six fields of a tag, and their texts as bytes in the code page in force.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

enum class TagField { Title, Artist, Album, Year, Comment, Genre };

// In the order in which the window holds its edit boxes.
inline constexpr std::array<TagField, 6> kAllTagFields = {
    TagField::Title, TagField::Artist, TagField::Album, TagField::Year, TagField::Comment, TagField::Genre};

struct TagTexts {
    std::array<std::string, kAllTagFields.size()> byField;

    std::string& operator[](TagField field) { return byField[static_cast<std::size_t>(field)]; }
    const std::string& operator[](TagField field) const { return byField[static_cast<std::size_t>(field)]; }
    bool operator==(const TagTexts&) const = default;
};

// The comment's bytes in a tag; a track number (ID3v1.1) takes the last two.
inline constexpr std::size_t kCommentWidth = 30;
inline constexpr std::size_t kCommentWidthWithTrack = 28;

// What a tag says: the six texts and the track number, 0 for none.
struct TagContent {
    TagTexts texts;
    std::uint8_t track = 0;
    bool operator==(const TagContent&) const = default;
};
