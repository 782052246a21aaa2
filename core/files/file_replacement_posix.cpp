// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_replacement.h"

#include "io_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void throwErrno() { throw IoError(io_code::codeOfErrno(errno)); }

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The rename itself on the disk, where the system can say so; a failure
// here loses no data, which the file's own flush holds.
void flushFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

FileNames fileNames(const std::string& path)
{
    if (path.find('\0') != std::string::npos)
        throw IoError(io_code::PathNotFound);
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        throwErrno();
    FileNames names;
    names.symbolicLink = S_ISLNK(st.st_mode);
    if (names.symbolicLink && ::stat(path.c_str(), &st) != 0)
        throwErrno();
    names.hardLinks = static_cast<std::uint32_t>(st.st_nlink);
    return names;
}

ReplacementFile::~ReplacementFile()
{
    file_.reset();
    if (!replaced_)
        ::unlink(path_.c_str());
}

void ReplacementFile::replaceTarget()
{
    file_->flush();
    struct stat st {};
    if (::stat(target_.c_str(), &st) != 0)
        throwErrno();
    if (::chmod(path_.c_str(), st.st_mode & 07777) != 0)
        throwErrno();
    // Another user's file, in a folder this user may write: its group stays
    // where this user belongs to it, and it becomes this user's.
    if (::chown(path_.c_str(), st.st_uid, st.st_gid) != 0)
        (void)::chown(path_.c_str(), static_cast<uid_t>(-1), st.st_gid);
    file_->close();
    file_.reset();
    if (::rename(path_.c_str(), target_.c_str()) != 0)
        throwErrno();
    replaced_ = true;
    flushFolder(folderOf(target_));
}
