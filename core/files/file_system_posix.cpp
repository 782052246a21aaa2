// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_system.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace {

// The path without its last part; "/" for a name at the root, empty for a
// bare name.
std::string parentOf(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {};
    return path.substr(0, std::max<std::size_t>(slash, 1));
}

} // namespace

PathKind pathKind(const std::string& path)
{
    struct stat st {};
    if (path.find('\0') != std::string::npos || ::stat(path.c_str(), &st) != 0)
        return PathKind::Missing;
    if (S_ISREG(st.st_mode))
        return PathKind::RegularFile;
    return S_ISDIR(st.st_mode) ? PathKind::Folder : PathKind::Other;
}

bool makeFolders(const std::string& path)
{
    if (path.empty() || path.find('\0') != std::string::npos)
        return false;
    if (::mkdir(path.c_str(), 0777) == 0)
        return true;
    if (errno == ENOENT) {
        const std::string parent = parentOf(path);
        if (parent.empty() || parent == path || !makeFolders(parent))
            return false;
        if (::mkdir(path.c_str(), 0777) == 0)
            return true;
    }
    return errno == EEXIST && pathKind(path) == PathKind::Folder;
}
