// SPDX-License-Identifier: GPL-3.0-or-later
#include "path_parts.h"

#include <algorithm>

#ifdef _WIN32
#include "windows_path.h"
#endif

namespace {

std::size_t lastSeparator(const std::string& path, std::string_view separators)
{
    return path.find_last_of(separators.data(), std::string::npos, separators.size());
}

bool isSeparator(char c, std::string_view separators)
{
    return separators.find(c) != std::string_view::npos;
}

} // namespace

std::string folderPart(const std::string& path, std::string_view separators)
{
    const std::size_t last = lastSeparator(path, separators);
    if (last == std::string::npos)
        return {};
    std::string folder = path.substr(0, last + 1);
    // A drive's colon stays: "C:" alone would name the drive's current folder.
    if (folder.size() > 1 && folder.back() != ':') {
        const char before = folder[folder.size() - 2];
        if (!isSeparator(before, separators))
            folder.pop_back();
    }
    return folder;
}

std::string fileNamePart(const std::string& path, std::string_view separators)
{
    const std::size_t last = lastSeparator(path, separators);
    return last == std::string::npos ? path : path.substr(last + 1);
}

std::string pathInFolder(const std::string& folder, std::string_view name)
{
    std::string path = folder;
    if (!path.empty() && !isSeparator(path.back(), kPathSeparators))
        path += kPathSeparator;
    path += name;
    return path;
}

bool samePath(std::string_view a, std::string_view b)
{
#ifdef _WIN32
    const auto folded = [](char c) {
        if (c == '/')
            return '\\';
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return folded(x) == folded(y); });
#else
    return a == b;
#endif
}

std::string foldedPath(std::string_view path)
{
#ifdef _WIN32
    std::string folded(path);
    std::replace(folded.begin(), folded.end(), '/', '\\');
    std::optional<std::wstring> wide = widePath(folded);
    if (!wide || wide->empty()) {
        std::transform(folded.begin(), folded.end(), folded.begin(),
                       [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
        return folded;
    }
    ::CharUpperBuffW(wide->data(), static_cast<DWORD>(wide->size()));
    return utf8Of(wide->c_str());
#else
    return std::string(path);
#endif
}
