// SPDX-License-Identifier: GPL-3.0-or-later
#include "track_number.h"

#include "int_conversion.h"

#include <algorithm>

std::uint8_t parseTrack(const std::string& text)
{
    // Only digits, as typing allows: no sign, space or hexadecimal from a paste.
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw ConvertError(text);
    int value = 0;
    for (const char digit : text) {
        value = value * 10 + (digit - '0');
        if (value > kHighestTrack)
            throw TrackRangeError(text);
    }
    return static_cast<std::uint8_t>(value);
}

std::string trackText(std::uint8_t track) { return track == 0 ? std::string() : std::to_string(track); }
