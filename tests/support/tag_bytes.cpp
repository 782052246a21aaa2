// SPDX-License-Identifier: GPL-3.0-or-later
#include "tag_bytes.h"

namespace {

std::string padded(const std::string& s, std::size_t width) { return s + std::string(width - s.size(), ' '); }

} // namespace

std::string tagBytes(const std::string& title, char genre, const std::string& artist)
{
    return "TAG" + padded(title, 30) + padded(artist, 30) + padded("Album", 30) + "1999" + padded("Comment", 30) +
           genre;
}

std::string withTrack(std::string tag, unsigned char track)
{
    tag[125] = '\0';
    tag[126] = static_cast<char>(track);
    return tag;
}

TagTexts textsWith(const std::string& title, const std::string& genre)
{
    return {{title, "A", "B", "2024", "C", genre}};
}
