// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 written to a Windows console as wide text, which the console shows
// whatever its code page.
#pragma once

#include <windows.h>

#include <string_view>

// Whether the handle is a console's, which takes wide text.
bool isConsole(HANDLE handle);
bool writeConsoleText(HANDLE console, std::string_view utf8);
