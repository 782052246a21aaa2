// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_move.h"

#include "file_move_calls.h"
#include "io_error.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int systemRenameNoReplace(const char* from, const char* to)
{
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

int systemLink(const char* from, const char* to) { return ::link(from, to); }

// What a file system without hard links, or one that refuses them here,
// says to link().
bool linksRefused(int err)
{
    switch (err) {
    case EPERM:
    case EOPNOTSUPP:
#if ENOTSUP != EOPNOTSUPP
    case ENOTSUP:
#endif
    case EXDEV:
    case EMLINK:
    case ENOSYS:
    case EINVAL: return true;
    default: return false;
    }
}

bool holdsNul(const std::string& path) { return path.find('\0') != std::string::npos; }

} // namespace

FileMoveCalls systemFileMoveCalls() { return {systemRenameNoReplace, systemLink}; }

FileMoveCalls& fileMoveCalls()
{
    static FileMoveCalls calls = systemFileMoveCalls();
    return calls;
}

std::optional<MoveRefusal> moveWithoutReplacing(const std::string& from, const std::string& to)
{
    if (holdsNul(from) || holdsNul(to))
        throw IoError(io_code::PathNotFound);
    const FileMoveCalls& calls = fileMoveCalls();
    if (calls.renameNoReplace(from.c_str(), to.c_str()) == 0)
        return std::nullopt;
    const int renameError = errno;
    if (renameError == EEXIST)
        return MoveRefusal::NameTaken;
    if (renameError != EINVAL && renameError != ENOSYS)
        throw IoError(io_code::codeOfErrno(renameError));

    // A second name that only this program's link can have made, then the
    // first one gone: the file is never without a name.
    if (calls.link(from.c_str(), to.c_str()) != 0) {
        const int linkError = errno;
        if (linkError == EEXIST)
            return MoveRefusal::NameTaken;
        if (linksRefused(linkError))
            return MoveRefusal::LinksRefused;
        throw IoError(io_code::codeOfErrno(linkError));
    }
    if (::unlink(from.c_str()) != 0) {
        const int unlinkError = errno;
        ::unlink(to.c_str());
        throw IoError(io_code::codeOfErrno(unlinkError));
    }
    return std::nullopt;
}

std::optional<FileIdentity> fileIdentity(const std::string& path)
{
    struct stat st {};
    if (holdsNul(path) || ::lstat(path.c_str(), &st) != 0)
        return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}
