// SPDX-License-Identifier: GPL-3.0-or-later
// One text or comment frame's data made anew by TagLib's frame classes, for
// a frame that the user changed; its header is ours, as the version and the
// flags of the tag it goes into want it.
#pragma once

#include <string>

// The encoding byte that starts a text frame's data.
enum class Id3v2Encoding : unsigned char { Latin1 = 0, Utf16 = 1, Utf16BigEndian = 2, Utf8 = 3 };

// The data of frame id (TIT2, TYER...) holding the UTF-8 text.
std::string renderId3v2TextFrameData(const std::string& id, const std::string& utf8, Id3v2Encoding encoding);
// The data of a comment without description in the language's three bytes.
std::string renderId3v2CommentFrameData(const std::string& language, const std::string& utf8, Id3v2Encoding encoding);
