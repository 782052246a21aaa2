// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_arguments.h"

#include <windows.h>

#include <shellapi.h>

namespace {

std::string utf8(const wchar_t* text, int size)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

std::wstring wide(const std::string& text)
{
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return wide;
}

} // namespace

std::vector<std::string> programArguments(int, char**)
{
    int count = 0;
    wchar_t** wideArguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    if (!wideArguments)
        return arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(utf8(wideArguments[i], static_cast<int>(wcslen(wideArguments[i]))));
    LocalFree(wideArguments);
    return arguments;
}

std::string absolutePath(const std::string& path)
{
    if (path.empty())
        return path;
    const std::wstring name = wide(path);
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFullPathNameW(name.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0)
            return path;
        if (length < full.size())
            return utf8(full.data(), static_cast<int>(length));
        full.resize(length);
    }
}

std::string argumentForQt(const std::string& argument)
{
    const std::wstring text = wide(argument);
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_ACP, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}
