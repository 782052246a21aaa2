// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_system.h"

#include "windows_path.h"

namespace {

PathKind kindOf(const std::wstring& path)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return PathKind::Missing;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? PathKind::Folder : PathKind::RegularFile;
}

bool makeFolders(const std::wstring& path)
{
    if (path.empty())
        return false;
    if (::CreateDirectoryW(path.c_str(), nullptr))
        return true;
    if (::GetLastError() == ERROR_PATH_NOT_FOUND) {
        std::wstring parent = path;
        while (!parent.empty() && isSeparator(parent.back()))
            parent.pop_back();
        while (!parent.empty() && !isSeparator(parent.back()))
            parent.pop_back();
        while (parent.size() > 1 && isSeparator(parent.back()) && parent[parent.size() - 2] != L':')
            parent.pop_back();
        if (parent.empty() || parent == path || !makeFolders(parent))
            return false;
        if (::CreateDirectoryW(path.c_str(), nullptr))
            return true;
    }
    return kindOf(path) == PathKind::Folder;
}

} // namespace

PathKind pathKind(const std::string& path)
{
    const std::optional<std::wstring> wide = widePath(path);
    return wide ? kindOf(*wide) : PathKind::Missing;
}

bool makeFolders(const std::string& path)
{
    const std::optional<std::wstring> wide = widePath(path);
    return wide && makeFolders(*wide);
}
