// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_times.h"

#include <stdexcept>

#ifdef _WIN32
#include <windows.h>

#include <filesystem>
#else
#include <fcntl.h>
#include <sys/stat.h>
#endif

#ifdef _WIN32

namespace {

constexpr long long kTicksPerSecond = 10'000'000;
constexpr long long kSecondsFrom1601To1970 = 11'644'473'600;

// A folder too: its time says when a file came or went.
HANDLE openForTimes(const std::string& path)
{
    const std::u8string utf8(path.begin(), path.end());
    const HANDLE handle = ::CreateFileW(std::filesystem::path(utf8).c_str(), FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                       FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot open " + path);
    return handle;
}

} // namespace

FileTime modificationTimeOf(const std::string& path)
{
    const HANDLE handle = openForTimes(path);
    FILETIME written{};
    const bool ok = ::GetFileTime(handle, nullptr, nullptr, &written);
    ::CloseHandle(handle);
    if (!ok)
        throw std::runtime_error("no time for " + path);
    const long long ticks = static_cast<long long>((ULONGLONG{written.dwHighDateTime} << 32) | written.dwLowDateTime);
    return {ticks / kTicksPerSecond - kSecondsFrom1601To1970, static_cast<std::int32_t>(ticks % kTicksPerSecond * 100)};
}

void setModificationTimeOf(const std::string& path, const FileTime& time)
{
    const auto ticks = static_cast<ULONGLONG>((time.seconds + kSecondsFrom1601To1970) * kTicksPerSecond +
                                              time.nanoseconds / 100);
    const FILETIME written{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    const HANDLE handle = openForTimes(path);
    const bool ok = ::SetFileTime(handle, nullptr, nullptr, &written);
    ::CloseHandle(handle);
    if (!ok)
        throw std::runtime_error("cannot set the time of " + path);
}

FileTime pastTime() { return {1'000'000'000, 123'456'700}; }

#else

FileTime modificationTimeOf(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        throw std::runtime_error("no time for " + path);
    return {st.st_mtim.tv_sec, static_cast<std::int32_t>(st.st_mtim.tv_nsec)};
}

void setModificationTimeOf(const std::string& path, const FileTime& time)
{
    const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(time.seconds), time.nanoseconds}};
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0)
        throw std::runtime_error("cannot set the time of " + path);
}

FileTime pastTime() { return {1'000'000'000, 123'456'789}; }

#endif

std::ostream& operator<<(std::ostream& out, const FileTime& time)
{
    return out << time.seconds << " s " << time.nanoseconds << " ns";
}
