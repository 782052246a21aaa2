// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_listing.h"

#include "io_error.h"
#include "windows_file_time.h"
#include "windows_path.h"

namespace {

using windows_file_time::fromFileTime;

std::wstring wideFolder(const std::string& folder)
{
    const std::optional<std::wstring> wide = widePath(folder);
    if (!wide || wide->empty())
        throw IoError(io_code::PathNotFound);
    return *wide;
}

} // namespace

FolderListing listMp3Files(const std::string& folder)
{
    FolderListing listing;
    listing.modified = folderModificationTime(folder);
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
            return listing; // an empty folder
        throw IoError(static_cast<int>(error));
    }
    do {
        if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))
            continue;
        std::string name = utf8Of(found.cFileName);
        if (hasMp3Extension(name))
            listing.names.push_back(std::move(name));
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return listing;
}

FileTime folderModificationTime(const std::string& folder)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExW(wideFolder(folder).c_str(), GetFileExInfoStandard, &data))
        throw IoError(static_cast<int>(::GetLastError()));
    return fromFileTime(data.ftLastWriteTime);
}
