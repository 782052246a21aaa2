// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_file_format.h"

Entries parseListFile(std::string_view bytes)
{
    bytes = bytes.substr(0, bytes.find('\0'));
    Entries entries;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n", pos), bytes.size());
        entries.emplace_back(bytes.substr(pos, end - pos));
        pos = end;
        if (pos < bytes.size() && bytes[pos] == '\r')
            ++pos;
        if (pos < bytes.size() && bytes[pos] == '\n')
            ++pos;
    }
    return entries;
}

std::string formatListFile(const Entries& entries)
{
    std::size_t size = 0;
    for (const std::string& e : entries)
        size += e.size() + 2;
    std::string bytes;
    bytes.reserve(size);
    for (const std::string& e : entries) {
        bytes += e;
        bytes += "\r\n";
    }
    return bytes;
}
