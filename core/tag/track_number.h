// SPDX-License-Identifier: GPL-3.0-or-later
// The ID3v1.1 track number as the user types it: decimal digits, with an
// empty text or 0 for none.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

inline constexpr int kHighestTrack = 255;

// Digits that make a number above kHighestTrack; the window says so, quoting them.
class TrackRangeError : public std::runtime_error {
public:
    explicit TrackRangeError(std::string text) : std::runtime_error("track above 255"), text_(std::move(text)) {}
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// 0 for an empty text. Throws ConvertError for anything but digits, and
// TrackRangeError above kHighestTrack.
std::uint8_t parseTrack(const std::string& text);
// Empty for 0.
std::string trackText(std::uint8_t track);
