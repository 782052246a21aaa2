// SPDX-License-Identifier: GPL-3.0-or-later
// The remembered lists' files and folders, named by the system's own paths
// (bytes on POSIX, UTF-8 on Windows) so that a name outside the system's
// encoding is still the same file. Failures are ListFileErrors naming the
// path; nothing here waits on a pipe or a device.
#pragma once

#include "file_system.h"
#include "list_file_error.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct ListFileContent {
    std::string bytes;
    FileStamp stamp; // as the file was when read
};

// The file's bytes; nullopt when there is no such file (a folder of that name
// is none). NotARegularFile for a pipe, a socket or a device; CannotOpen for
// a file that cannot be read or holds more than maxBytes.
std::optional<ListFileContent> readListFile(const std::string& path, std::size_t maxBytes);

// A temporary file beside the list, flushed to the disk, then renamed over
// it: a failed write leaves the former file whole. A link keeps naming the
// file it named, which is the one replaced. The folder must exist. The
// temporary file is named as isListTemporary() says.
// CannotCreate when the temporary file or the rename is refused, a folder
// has the file's place or the file may not be written; NotARegularFile;
// WriteFailed when the bytes do not all reach the disk.
void writeListFile(const std::string& path, std::string_view bytes);

// Whether name is that of a temporary file of a write to the file named
// fileName: fileName, kTemporaryMark and a random suffix, a name no user's
// file has.
inline constexpr std::string_view kTemporaryMark = ".tagueur-";
bool isListTemporary(std::string_view name, std::string_view fileName);

// Removes the temporary files that writes to path cut short (by a process
// killed mid-way) left beside the file they replace: regular files named as
// isListTemporary() says, and nothing else. Only while holding the list's
// lock, which every write in progress holds.
void removeLeftTemporaries(const std::string& path);

// Whether a file can be made in the folder now. Trying is the only answer
// that holds for read-only mounts, folders shared with other rights and every
// system alike.
bool canCreateFilesIn(const std::string& folder);
