// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_move.h"

#include "io_error.h"
#include "windows_path.h"

std::optional<MoveRefusal> moveWithoutReplacing(const std::string& from, const std::string& to)
{
    const std::optional<std::wstring> wideFrom = widePath(from);
    const std::optional<std::wstring> wideTo = widePath(to);
    if (!wideFrom || !wideTo)
        throw IoError(io_code::PathNotFound);
    // Without MOVEFILE_REPLACE_EXISTING the system refuses a name that is
    // taken, and takes a new case of the file's own name.
    if (::MoveFileExW(wideFrom->c_str(), wideTo->c_str(), 0))
        return std::nullopt;
    const DWORD error = ::GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return MoveRefusal::NameTaken;
    throw IoError(static_cast<int>(error));
}

std::optional<FileIdentity> fileIdentity(const std::string& path)
{
    const std::optional<std::wstring> wide = widePath(path);
    if (!wide)
        return std::nullopt;
    // No right asked: the identity of a file another program holds is known
    // too. A folder opens only with backup semantics; a link is its own file.
    const HANDLE file = ::CreateFileW(wide->c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION information{};
    const BOOL known = ::GetFileInformationByHandle(file, &information);
    ::CloseHandle(file);
    if (!known)
        return std::nullopt;
    return FileIdentity{information.dwVolumeSerialNumber,
                        (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}
