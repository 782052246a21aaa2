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
    HANDLE file = createUnique(*target + L'.', FILE_ATTRIBUTE_NORMAL, temporary);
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
