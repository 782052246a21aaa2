// SPDX-License-Identifier: GPL-3.0-or-later
// What players show in place of each field: they read the ID3v2 tag first.
// Each frame is taken once as "Reprendre l'ID3v2" would put it in its field,
// so that a field is compared with it at each key without the file, and its
// text is kept, bounded, for the window to say.
#pragma once

#include "code_page.h"
#include "id3v2_fill.h"
#include "id3v2_tag.h"
#include "tag_fields.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

// A hint shows no more of a frame, however long.
inline constexpr std::size_t kMostPlayersTextUnits = 300;

struct PlayersText {
    std::u16string text; // at most kMostPlayersTextUnits UTF-16 units
    bool cut = false;    // the frame's text goes on
    bool operator==(const PlayersText&) const = default;
};

class Id3v2PlayersTexts {
public:
    Id3v2PlayersTexts(const Id3v2Texts& texts, const CodePage& page, const TextFitter& fit);

    // What players show instead of the field's text (the track for
    // Id3v2Text::Track); nullopt when the field holds what the fill would put
    // there, or when the tag holds no frame for it that can be read.
    std::optional<PlayersText> differing(Id3v2Text which, const TagTexts& fields, const std::string& track) const;

private:
    struct Mapped {
        std::string value; // bytes in the page, digits for the year, genre and track
        PlayersText shown;
    };
    std::array<std::optional<Mapped>, kId3v2TextCount> mapped_;
    // A track frame that cannot be read leaves the field's track, beside
    // which the comment keeps 28 bytes: the comment as the fill then takes it.
    std::optional<std::string> commentBesideTrack_;
};
