// SPDX-License-Identifier: GPL-3.0-or-later
#include "id3v2_header.h"

#include <algorithm>

bool isId3v2Header(const Id3v2HeaderBytes& b)
{
    const bool signature = b[0] == 'I' && b[1] == 'D' && b[2] == '3';
    const bool version = b[3] >= 2 && b[3] <= 4 && b[4] != 0xFF;
    const bool size = std::all_of(b.begin() + 6, b.end(), [](unsigned char c) { return c < 0x80; });
    return signature && version && size;
}

std::uint32_t id3v2TagLength(const Id3v2HeaderBytes& header)
{
    std::uint32_t size = 0;
    for (std::size_t i = 6; i < header.size(); ++i)
        size = (size << 7) | (header[i] & 0x7Fu);
    constexpr std::uint8_t kFooterFlag = 0x10;
    const std::uint32_t footer = header[3] == 4 && (header[5] & kFooterFlag) ? 10 : 0;
    return static_cast<std::uint32_t>(header.size()) + size + footer;
}

bool startsWithId3v2Tag(BinaryFile& file)
{
    Id3v2HeaderBytes header{};
    if (file.size() < static_cast<std::int64_t>(header.size()))
        return false;
    file.seek(0);
    file.readExact(header.data(), header.size());
    return isId3v2Header(header);
}

bool startsWithId3v2Tag(const std::string& path)
{
    BinaryFile file(path, BinaryFile::Access::Read);
    const bool starts = startsWithId3v2Tag(file);
    file.close();
    return starts;
}
