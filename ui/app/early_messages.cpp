// SPDX-License-Identifier: GPL-3.0-or-later
#include "early_messages.h"

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

bool print(std::FILE* stream, const QString& text)
{
    return std::fputs(text.toLocal8Bit().constData(), stream) >= 0 && std::fflush(stream) == 0;
}

#ifdef _WIN32
bool hasStream(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle && handle != INVALID_HANDLE_VALUE;
}

void showBox(const QString& title, const QString& text, UINT icon)
{
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()),
                reinterpret_cast<const wchar_t*>(title.utf16()), MB_OK | icon);
}
#endif

} // namespace

bool tellOnOutput([[maybe_unused]] const QString& title, const QString& text)
{
#ifdef _WIN32
    if (!hasStream(STD_OUTPUT_HANDLE)) {
        showBox(title, text, MB_ICONINFORMATION);
        return true;
    }
#endif
    return print(stdout, text);
}

void tellUsageError([[maybe_unused]] const QString& title, const QString& text)
{
    print(stderr, text);
#ifdef _WIN32
    showBox(title, text, MB_ICONERROR);
#endif
}
