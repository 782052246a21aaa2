// SPDX-License-Identifier: GPL-3.0-or-later
// The program's Windows paths are UTF-8; the system's calls take UTF-16.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

inline bool isSeparator(wchar_t c) { return c == L'/' || c == L'\\'; }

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

// A name the system gives, in UTF-8.
inline std::string utf8Of(const wchar_t* name)
{
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, name, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1)
        return {};
    std::string utf8(static_cast<std::size_t>(length - 1), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, name, -1, utf8.data(), length, nullptr, nullptr);
    return utf8;
}
