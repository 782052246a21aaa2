// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_system.h"

#include "io_error.h"

std::optional<FileStamp> fileStamp(const std::string& path)
{
    try {
        BinaryFile file(path, BinaryFile::Access::Read);
        return FileStamp{file.size(), file.modificationTime()};
    } catch (const IoError&) {
        return std::nullopt;
    }
}
