// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_file.h"

#include "path_parts.h"
#include "random_suffix.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Failure = ListFileError::Failure;

// Linux writes at most this much at once.
constexpr std::size_t kWriteChunk = 0x7ffff000;

// The file a chain of links ends at, found or not, so that a list kept
// elsewhere through a link stays there; the path itself when the chain does
// not end.
std::string followLinks(const std::string& path)
{
    std::string current = path;
    for (int depth = 0; depth < 40; ++depth) {
        std::string target(256, '\0');
        ssize_t length = 0;
        while ((length = ::readlink(current.c_str(), target.data(), target.size())) ==
               static_cast<ssize_t>(target.size()))
            target.resize(target.size() * 2);
        if (length < 0)
            return current;
        target.resize(static_cast<std::size_t>(length));
        if (target.front() == '/') {
            current = target;
        } else {
            const std::size_t slash = current.rfind('/');
            current = (slash == std::string::npos ? std::string() : current.substr(0, slash + 1)) + target;
        }
    }
    return path;
}

// A new file of a name no other file has, beginning with prefix; -1 when
// none can be made.
int createUnique(const std::string& prefix, mode_t mode, std::string& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = prefix + randomSuffix();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || (errno != EEXIST && errno != EINTR))
            return fd;
    }
    return -1;
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), std::min(bytes.size(), kWriteChunk));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

void writeListFile(const std::string& path, std::string_view bytes)
{
    if (path.empty() || path.find('\0') != std::string::npos)
        throw ListFileError(Failure::CannotCreate, path);
    const std::string target = followLinks(path);
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        throw ListFileError(Failure::CannotCreate, path);
    if (exists && !S_ISREG(existing.st_mode))
        throw ListFileError(Failure::NotARegularFile, path);
    // A file made read-only stays as it is, as a plain write would leave it.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        throw ListFileError(Failure::CannotCreate, path);

    // Private until it has the former file's permissions.
    std::string temporary;
    int fd = createUnique(target + std::string(kTemporaryMark), exists ? 0600 : 0666, temporary);
    if (fd < 0)
        throw ListFileError(Failure::CannotCreate, path);
    const auto discard = [&](Failure failure) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.c_str());
        return ListFileError(failure, path);
    };
    if (exists)
        ::fchmod(fd, existing.st_mode & 07777);
    // A file system that cannot sync says EINVAL; any other failure is data
    // that may not be on the disk.
    if (!writeAll(fd, bytes) || (::fsync(fd) != 0 && errno != EINVAL))
        throw discard(Failure::WriteFailed);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0 && errno != EINTR)
        throw discard(Failure::WriteFailed);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        throw discard(Failure::CannotCreate);
}

void removeLeftTemporaries(const std::string& path)
{
    if (path.empty() || path.find('\0') != std::string::npos)
        return;
    // Beside the file that a write replaces.
    const std::string target = followLinks(path);
    const std::string folder = folderPart(target);
    const std::string name = fileNamePart(target);
    if (name.empty())
        return;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        struct stat st {};
        if (isListTemporary(entry->d_name, name) &&
            ::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

bool canCreateFilesIn(const std::string& folder)
{
    if (folder.find('\0') != std::string::npos)
        return false;
    std::string probe;
    const int fd = createUnique(pathInFolder(folder, "tagueur-"), 0600, probe);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}
