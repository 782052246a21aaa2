// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_listing.h"

#include "io_error.h"
#include "windows_path.h"

namespace {

// FILETIME counts tenths of a microsecond from 1601-01-01 UTC.
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;

FileTime fromFileTime(const FILETIME& time)
{
    const std::uint64_t ticks = (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
    return {static_cast<std::int64_t>(ticks / kTicksPerSecond) - kSecondsFrom1601To1970,
            static_cast<std::int32_t>(ticks % kTicksPerSecond * 100)};
}

std::wstring wideFolder(const std::string& folder)
{
    const std::optional<std::wstring> wide = widePath(folder);
    if (!wide || wide->empty())
        throw IoError(io_code::PathNotFound);
    return *wide;
}

std::string utf8Of(const wchar_t* name)
{
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, name, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1)
        return {};
    std::string utf8(static_cast<std::size_t>(length - 1), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, name, -1, utf8.data(), length, nullptr, nullptr);
    return utf8;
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
