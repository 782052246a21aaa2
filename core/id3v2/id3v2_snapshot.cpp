// SPDX-License-Identifier: GPL-3.0-or-later
#include "id3v2_snapshot.h"

#include "id3v2_header.h"

#include <algorithm>

std::string readId3v2TagBytes(BinaryFile& file)
{
    Id3v2HeaderBytes header{};
    const std::int64_t size = file.size();
    if (size < static_cast<std::int64_t>(header.size()))
        return {};
    file.seek(0);
    file.readExact(header.data(), header.size());
    if (!isId3v2Header(header))
        return {};
    std::string tag(static_cast<std::size_t>(std::min<std::int64_t>(id3v2TagLength(header), size)), '\0');
    file.seek(0);
    file.readExact(tag.data(), tag.size());
    return tag;
}

// FNV-1a: a change, not an attack, is what it looks for.
Id3v2Snapshot id3v2SnapshotOf(std::string_view tag)
{
    std::uint64_t digest = 14695981039346656037ull;
    for (const char c : tag) {
        digest ^= static_cast<unsigned char>(c);
        digest *= 1099511628211ull;
    }
    return {static_cast<std::uint32_t>(tag.size()), tag.empty() ? 0 : digest};
}

Id3v2Snapshot takeId3v2Snapshot(BinaryFile& file) { return id3v2SnapshotOf(readId3v2TagBytes(file)); }
