// SPDX-License-Identifier: GPL-3.0-or-later
// A file's new name in its folder that never replaces another file, and what
// tells that a name still names the same file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

enum class MoveRefusal { NameTaken, LinksRefused };

// Moves from to to (UTF-8 paths). nullopt when moved; a refusal, with nothing
// moved, when the name is taken or when the system refuses a rename that
// keeps another file (EINVAL/ENOSYS, which some file systems and old kernels
// say) and a hard link too. Throws IoError for any other failure, nothing
// moved.
std::optional<MoveRefusal> moveWithoutReplacing(const std::string& from, const std::string& to);

// The name's own file, not what a symbolic link points to: device and inode
// on POSIX, volume serial and file ID on Windows.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    bool operator==(const FileIdentity&) const = default;
};
// nullopt when nothing has the name (or it cannot be looked at).
std::optional<FileIdentity> fileIdentity(const std::string& path);

// false when either is missing.
bool sameFile(const std::string& a, const std::string& b);
