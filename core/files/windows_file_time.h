// SPDX-License-Identifier: GPL-3.0-or-later
// A file time as Windows keeps it: tenths of a microsecond from 1601-01-01 UTC.
#pragma once

#include "file_layer.h"

#include <windows.h>

#include <cstdint>

namespace windows_file_time {

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;

inline FileTime fromFileTime(const FILETIME& time)
{
    const std::uint64_t ticks = (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
    return {static_cast<std::int64_t>(ticks / kTicksPerSecond) - kSecondsFrom1601To1970,
            static_cast<std::int32_t>(ticks % kTicksPerSecond * 100)};
}

inline FILETIME toFileTime(const FileTime& time)
{
    const auto ticks = static_cast<std::uint64_t>((time.seconds + kSecondsFrom1601To1970) * kTicksPerSecond +
                                                  time.nanoseconds / 100);
    return {static_cast<DWORD>(ticks & 0xFFFFFFFF), static_cast<DWORD>(ticks >> 32)};
}

} // namespace windows_file_time
