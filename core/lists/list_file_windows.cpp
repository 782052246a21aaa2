// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_file.h"

#include "path_parts.h"
#include "random_suffix.h"
#include "windows_path.h"

#include <algorithm>

namespace {

using Failure = ListFileError::Failure;

constexpr std::size_t kWriteChunk = std::size_t{1} << 30;

// A new file of a name no other file has, beginning with prefix.
HANDLE createUnique(const std::wstring& prefix, DWORD flags, std::wstring& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string suffix = randomSuffix();
        name = prefix + std::wstring(suffix.begin(), suffix.end());
        const HANDLE file = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, flags, nullptr);
        if (file != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

bool writeAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), static_cast<DWORD>(std::min(bytes.size(), kWriteChunk)), &written,
                         nullptr) ||
            written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

} // namespace

void writeListFile(const std::string& path, std::string_view bytes)
{
    const std::optional<std::wstring> target = widePath(path);
    if (!target || target->empty())
        throw ListFileError(Failure::CannotCreate, path);
    const DWORD attributes = ::GetFileAttributesW(target->c_str());
    // A folder has the file's place, or the file was made read-only.
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)))
        throw ListFileError(Failure::CannotCreate, path);

    std::wstring temporary;
    HANDLE file = createUnique(*target + std::wstring(kTemporaryMark.begin(), kTemporaryMark.end()),
                               FILE_ATTRIBUTE_NORMAL, temporary);
    if (file == INVALID_HANDLE_VALUE)
        throw ListFileError(Failure::CannotCreate, path);
    const auto discard = [&](Failure failure) {
        if (file != INVALID_HANDLE_VALUE)
            ::CloseHandle(file);
        ::DeleteFileW(temporary.c_str());
        return ListFileError(failure, path);
    };
    if (!writeAll(file, bytes) || !::FlushFileBuffers(file))
        throw discard(Failure::WriteFailed);
    const BOOL closed = ::CloseHandle(file);
    file = INVALID_HANDLE_VALUE;
    if (!closed)
        throw discard(Failure::WriteFailed);
    if (!::MoveFileExW(temporary.c_str(), target->c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        throw discard(Failure::CannotCreate);
}

void removeLeftTemporaries(const std::string& path)
{
    const std::optional<std::wstring> wide = widePath(path);
    if (!wide || wide->empty() || isSeparator(wide->back()))
        return;
    std::size_t nameStart = wide->size();
    while (nameStart > 0 && !isSeparator((*wide)[nameStart - 1]) && (*wide)[nameStart - 1] != L':')
        --nameStart;
    const std::wstring folder = wide->substr(0, nameStart);
    const std::string name = utf8Of(wide->substr(nameStart).c_str());
    // The system's pattern also matches short names: each name found is
    // checked whole.
    const std::wstring pattern = *wide + std::wstring(kTemporaryMark.begin(), kTemporaryMark.end()) + L'*';
    WIN32_FIND_DATAW found;
    const HANDLE search =
        ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        constexpr DWORD notAFile = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
        if (!(found.dwFileAttributes & notAFile) && isListTemporary(utf8Of(found.cFileName), name))
            ::DeleteFileW((folder + found.cFileName).c_str());
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

bool canCreateFilesIn(const std::string& folder)
{
    const std::optional<std::wstring> wide = widePath(pathInFolder(folder, "tagueur-"));
    if (!wide)
        return false;
    std::wstring probe;
    const HANDLE file = createUnique(*wide, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, probe);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    ::CloseHandle(file);
    return true;
}
