// SPDX-License-Identifier: GPL-3.0-or-later
#include "seen_file.h"

#include "io_error.h"

SeenFile seeFile(BinaryFile& file)
{
    SeenFile seen;
    seen.end = takeSnapshot(file);
    seen.start = takeId3v2Snapshot(file);
    return seen;
}

std::optional<SeenFile> seeFileOrNone(BinaryFile& file)
{
    try {
        return seeFile(file);
    } catch (const IoError&) {
        return std::nullopt;
    }
}

std::optional<SeenFile> seeFileOrNone(const std::string& path)
{
    try {
        BinaryFile file(path, BinaryFile::Access::Read);
        SeenFile seen = seeFile(file);
        file.close();
        return seen;
    } catch (const IoError&) {
        return std::nullopt;
    }
}
