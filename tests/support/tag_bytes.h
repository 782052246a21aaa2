// SPDX-License-Identifier: GPL-3.0-or-later
// MP3 files as the tests make them: some audio, then a tag or none.
#pragma once

#include "tag_fields.h"

#include <cstddef>
#include <string>

// Stands for the audio of an MP3 file: bytes that no tag begins with.
inline const std::string kAudio(1000, '\x55');

// A 128-byte ID3v1 tag; its album is "Album", its year 1999, its comment "Comment".
std::string tagBytes(const std::string& title, char genre = 17, const std::string& artist = "Artist");

// The same tag as ID3v1.1: its comment's last two bytes a zero and the track.
std::string withTrack(std::string tag, unsigned char track);

// Six texts to write: the title and genre given, then "A", "B", "2024", "C".
TagTexts textsWith(const std::string& title, const std::string& genre = "13");
