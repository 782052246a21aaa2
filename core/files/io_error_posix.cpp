// SPDX-License-Identifier: GPL-3.0-or-later
#include "io_error.h"

#include <cerrno>

int io_code::codeOfErrno(int err)
{
    switch (err) {
    case ENOENT: return FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return PathNotFound;
    case EMFILE:
    case ENFILE: return TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY: return AccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return DiskFullRefused;
    case EBADF: return FileNotOpen;
    case ENXIO: // what opening a socket, or a device with none behind it, says
    case ENODEV: return NotARegularFile;
    // EROFS among them: a read-only mount is no matter of the file's rights.
    default: return fromErrno(err);
    }
}
