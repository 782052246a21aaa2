// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_file_lock.h"

#include "random_suffix.h"
#include "windows_path.h"

#include <algorithm>

namespace {

using namespace std::chrono_literals;

std::chrono::milliseconds sinceEpoch(const FILETIME& time)
{
    ULARGE_INTEGER ticks;
    ticks.LowPart = time.dwLowDateTime;
    ticks.HighPart = time.dwHighDateTime;
    return std::chrono::milliseconds(ticks.QuadPart / 10000);
}

// Its name is reused within seconds with the creation time of the file it
// replaces, so the holder's stamp counts too.
bool olderThan(const WIN32_FILE_ATTRIBUTE_DATA& lock, std::chrono::milliseconds age)
{
    FILETIME now;
    ::GetSystemTimeAsFileTime(&now);
    return sinceEpoch(now) - std::max(sinceEpoch(lock.ftCreationTime), sinceEpoch(lock.ftLastWriteTime)) >= age;
}

} // namespace

ListFileLock::ListFileLock(std::string path, std::chrono::steady_clock::time_point deadline,
                           std::chrono::milliseconds staleAfter)
    : path_(std::move(path))
{
    const std::optional<std::wstring> lock = widePath(path_);
    if (!lock || lock->empty())
        return;
    std::chrono::milliseconds pause = 2ms;
    for (;;) {
        // Shared with no one, and gone with the handle, which the system
        // closes when the process ends however it ends. Others may only
        // rename it, to take it from a holder that hangs.
        const HANDLE file =
            ::CreateFileW(lock->c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_DELETE, nullptr,
                          OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            if (::GetFileType(file) != FILE_TYPE_DISK) {
                state_ = State::InTheWay;
                ::CloseHandle(file);
                return;
            }
            FILETIME now;
            ::GetSystemTimeAsFileTime(&now);
            ::SetFileTime(file, nullptr, nullptr, &now);
            handle_ = file;
            state_ = State::Held;
            return;
        }
        const DWORD error = ::GetLastError();
        WIN32_FILE_ATTRIBUTE_DATA held;
        const bool found = ::GetFileAttributesExW(lock->c_str(), GetFileExInfoStandard, &held);
        // Access is denied too while a file that was let go is being
        // removed, and to a file that is a folder or read-only.
        const bool busy = error == ERROR_SHARING_VIOLATION ||
                          (error == ERROR_ACCESS_DENIED &&
                           (found ? !(held.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))
                                  : ::GetLastError() == ERROR_ACCESS_DENIED));
        if (!busy) {
            if (found && (held.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                state_ = State::InTheWay;
            return;
        }
        if (found && olderThan(held, staleAfter)) {
            const std::string suffix = randomSuffix();
            const std::wstring aside = *lock + L'.' + std::wstring(suffix.begin(), suffix.end());
            if (::MoveFileExW(lock->c_str(), aside.c_str(), 0)) {
                ::DeleteFileW(aside.c_str());
                continue;
            }
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            state_ = State::Busy;
            return;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
        ::Sleep(static_cast<DWORD>(std::clamp(std::min(pause, left), 1ms, 50ms).count()));
        pause = std::min(pause * 2, 50ms);
    }
}

ListFileLock::~ListFileLock()
{
    if (handle_)
        ::CloseHandle(handle_);
}
