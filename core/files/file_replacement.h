// SPDX-License-Identifier: GPL-3.0-or-later
// A file written anew beside another and put in its place in one rename,
// so that the other stays whole until the new one is: for a change that
// moves the bytes after it.
#pragma once

#include "file_layer.h"

#include <cstdint>
#include <memory>
#include <string>

// The other names of a file, which a new file put in its place would split
// it from: a symbolic link is replaced itself, other hard links keep the
// old file. Throws IoError.
struct FileNames {
    bool symbolicLink = false; // the path names a link to the file
    std::uint32_t hardLinks = 1;
    bool single() const { return !symbolicLink && hardLinks == 1; }
};
FileNames fileNames(const std::string& path);

// The new file, beside the target under the target's name and a random
// suffix, made for this user alone. Until it replaces the target, and if
// anything fails, the target stays as it is; the new file is removed unless
// it replaced the target.
class ReplacementFile {
public:
    // Throws IoError: a folder that cannot be written, for one.
    explicit ReplacementFile(const std::string& target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    BinaryFile& file() { return *file_; }
    const std::string& path() const { return path_; }
    // Flushes and closes the new file, then puts it in the target's place:
    // on POSIX with the target's permissions, and its owner and group where
    // the system allows; on Windows through ReplaceFileW, which keeps the
    // target's attributes and security. Throws IoError, the target as it was.
    void replaceTarget();

private:
    std::string target_;
    std::string path_;
    std::unique_ptr<BinaryFile> file_;
    bool replaced_ = false;
};
