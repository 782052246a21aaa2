// SPDX-License-Identifier: GPL-3.0-or-later
// The program's Windows paths are UTF-8; the system's calls take UTF-16.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

// nullopt for bytes that are no UTF-8, or a NUL, which name no file.
inline std::optional<std::wstring> widePath(const std::string& path)
{
    if (path.find('\0') != std::string::npos)
        return std::nullopt;
    const int size = static_cast<int>(path.size());
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, nullptr, 0);
    if (length <= 0)
        return path.empty() ? std::optional<std::wstring>(std::wstring()) : std::nullopt;
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, wide.data(), length);
    return wide;
}
