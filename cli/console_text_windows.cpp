// SPDX-License-Identifier: GPL-3.0-or-later
#include "console_text_windows.h"

#include <algorithm>
#include <string>

namespace {

// Some consoles refuse one long write; pieces of this size go everywhere.
constexpr std::size_t kPiece = 8192;

std::wstring wideOf(std::string_view utf8)
{
    // MultiByteToWideChar fails on a length of 0, so empty text never reaches it.
    if (utf8.empty())
        return {};
    const int size = static_cast<int>(utf8.size());
    // Without a buffer the call only counts UTF-16 units; the explicit size means no final null is
    // counted.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(std::max(length, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

} // namespace

bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    // GetConsoleMode fails for a pipe or a file, which is how redirected output is told apart.
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

bool writeConsoleText(HANDLE console, std::string_view utf8)
{
    const std::wstring wide = wideOf(utf8);
    for (std::size_t done = 0; done < wide.size();) {
        std::size_t piece = std::min(kPiece, wide.size() - done);
        // A pair of surrogates stays in one piece.
        if (done + piece < wide.size() && IS_HIGH_SURROGATE(wide[done + piece - 1]) && piece > 1)
            --piece;
        DWORD written = 0;
        // The console may take less than the piece, so the loop advances by what was written; a
        // success with 0 written would otherwise loop forever.
        if (!WriteConsoleW(console, wide.data() + done, static_cast<DWORD>(piece), &written, nullptr) ||
            written == 0)
            return false;
        done += written;
    }
    return true;
}
