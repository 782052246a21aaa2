// SPDX-License-Identifier: GPL-3.0-or-later
// ID3v2 tags built byte by byte, for the cases that no tagger writes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

inline std::string syncsafe(std::uint32_t n)
{
    return {static_cast<char>((n >> 21) & 0x7F), static_cast<char>((n >> 14) & 0x7F),
            static_cast<char>((n >> 7) & 0x7F), static_cast<char>(n & 0x7F)};
}

inline std::string bigEndian(std::uint32_t n, int bytes = 4)
{
    std::string s;
    for (int i = bytes - 1; i >= 0; --i)
        s += static_cast<char>((n >> (8 * i)) & 0xFF);
    return s;
}

// Version 2.2's and 2.3's sizes are plain numbers, version 2.4's syncsafe.
inline std::string id3v2Frame(int version, const std::string& id, const std::string& body, std::uint16_t flags = 0)
{
    if (version == 2)
        return id + bigEndian(static_cast<std::uint32_t>(body.size()), 3) + body;
    const auto size = static_cast<std::uint32_t>(body.size());
    return id + (version == 4 ? syncsafe(size) : bigEndian(size)) + bigEndian(flags, 2) + body;
}

// The whole tag: its header, then what follows it, whose size it gives.
inline std::string id3v2TagOf(int version, const std::string& body, unsigned char flags = 0)
{
    return std::string("ID3", 3) + static_cast<char>(version) + '\0' + static_cast<char>(flags) +
           syncsafe(static_cast<std::uint32_t>(body.size())) + body;
}

inline std::string latin1Text(const std::string& text) { return '\0' + text; }
inline std::string utf8Text(const std::string& text) { return '\3' + text; }

// A zero after every 0xFF, as a tagger unsynchronises: more than needed,
// which a reader must take as well.
inline std::string unsynchronised(const std::string& bytes)
{
    std::string out;
    for (const char c : bytes) {
        out += c;
        if (c == '\xFF')
            out += '\0';
    }
    return out;
}
