// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_listing.h"

#include "io_error.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int codeOf(int err)
{
    switch (err) {
    case ENOENT: return io_code::PathNotFound;
    case EACCES:
    case EPERM: return io_code::AccessDenied;
    case EMFILE:
    case ENFILE: return io_code::TooManyOpenFiles;
    default: return io_code::PathNotFound;
    }
}

FileTime timeOf(const struct stat& st)
{
    return {st.st_mtim.tv_sec, static_cast<std::int32_t>(st.st_mtim.tv_nsec)};
}

// The folder open for reading; closedir closes it. Throws IoError.
DIR* openFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throw IoError(codeOf(errno));
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        const int err = errno;
        ::close(fd);
        throw IoError(codeOf(err));
    }
    return dir;
}

} // namespace

FolderListing listMp3Files(const std::string& folder)
{
    DIR* dir = openFolder(folder);
    const int fd = ::dirfd(dir);
    FolderListing listing;
    struct stat st {};
    // Taken before the names: a file that comes meanwhile changes the time
    // again, and the next look lists once more.
    if (::fstat(fd, &st) == 0)
        listing.modified = timeOf(st);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!hasMp3Extension(name))
            continue;
        bool regular = entry->d_type == DT_REG;
        // A link, or a file system that does not say: asked, through links.
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN)
            regular = ::fstatat(fd, entry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
        if (regular)
            listing.names.emplace_back(name);
    }
    ::closedir(dir);
    return listing;
}

FileTime folderModificationTime(const std::string& folder)
{
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0)
        throw IoError(codeOf(errno));
    return timeOf(st);
}

std::vector<std::string> listSubfolders(const std::string& folder)
{
    DIR* dir = openFolder(folder);
    const int fd = ::dirfd(dir);
    std::vector<std::string> names;
    struct stat st {};
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        bool isFolder = entry->d_type == DT_DIR;
        // A file system that does not say: asked, without following a link.
        if (entry->d_type == DT_UNKNOWN)
            isFolder = ::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        if (isFolder)
            names.emplace_back(name);
    }
    ::closedir(dir);
    return names;
}
