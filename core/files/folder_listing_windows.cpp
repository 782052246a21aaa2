// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_listing.h"

#include "io_error.h"
#include "windows_file_time.h"
#include "windows_path.h"

#include <string_view>

namespace {

using windows_file_time::fromFileTime;

std::wstring wideFolder(const std::string& folder)
{
    const std::optional<std::wstring> wide = widePath(folder);
    if (!wide || wide->empty())
        throw IoError(io_code::PathNotFound);
    return *wide;
}

// Each entry of the folder, as FindFirstFileExW finds them. Throws IoError.
template <class Take> void forEachEntry(const std::string& folder, const Take& take)
{
    std::wstring pattern = wideFolder(folder);
    if (pattern.back() != L'\\' && pattern.back() != L'/')
        pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr,
                                       FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND)
            return; // an empty folder
        throw IoError(static_cast<int>(error));
    }
    do
        take(found);
    while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

} // namespace

FolderListing listMp3Files(const std::string& folder)
{
    FolderListing listing;
    listing.modified = folderModificationTime(folder);
    forEachEntry(folder, [&](const WIN32_FIND_DATAW& found) {
        if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))
            return;
        std::string name = utf8Of(found.cFileName);
        if (hasMp3Extension(name))
            listing.names.push_back(std::move(name));
    });
    return listing;
}

std::vector<std::string> listSubfolders(const std::string& folder)
{
    std::vector<std::string> names;
    forEachEntry(folder, [&](const WIN32_FIND_DATAW& found) {
        // A junction or a link to a folder is a reparse point: left out.
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
            (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
            return;
        const std::wstring_view name = found.cFileName;
        if (name != L"." && name != L"..")
            names.push_back(utf8Of(found.cFileName));
    });
    return names;
}

FileTime folderModificationTime(const std::string& folder)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExW(wideFolder(folder).c_str(), GetFileExInfoStandard, &data))
        throw IoError(static_cast<int>(::GetLastError()));
    return fromFileTime(data.ftLastWriteTime);
}
