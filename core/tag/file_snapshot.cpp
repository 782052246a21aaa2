// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_snapshot.h"

#include "io_error.h"
#include "tag_record.h"

#include <algorithm>

FileSnapshot takeSnapshot(BinaryFile& file)
{
    FileSnapshot snapshot;
    snapshot.size = file.size();
    snapshot.modified = file.modificationTime();
    const std::int64_t count = std::min<std::int64_t>(snapshot.size, sizeof(TagRecord));
    snapshot.lastBytes.resize(static_cast<std::size_t>(count));
    file.seek(snapshot.size - count);
    file.readExact(snapshot.lastBytes.data(), snapshot.lastBytes.size());
    return snapshot;
}

FileSnapshot takeSnapshot(const std::string& path)
{
    BinaryFile file(path, BinaryFile::Access::Read);
    FileSnapshot snapshot = takeSnapshot(file);
    file.close();
    return snapshot;
}

std::optional<FileSnapshot> snapshotOrNone(BinaryFile& file)
{
    try {
        return takeSnapshot(file);
    } catch (const IoError&) {
        return std::nullopt;
    }
}
