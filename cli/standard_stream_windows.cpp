// SPDX-License-Identifier: GPL-3.0-or-later
#include "console_text_windows.h"
#include "standard_stream.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

void prepareStandardStreams()
{
    // Redirected output is the same UTF-8 as on Linux, lines ending in \n.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

bool writeStandard(StandardStream stream, std::string_view utf8)
{
    const bool out = stream == StandardStream::Out;
    std::FILE* file = out ? stdout : stderr;
    const HANDLE handle = GetStdHandle(out ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (!isConsole(handle))
        return std::fwrite(utf8.data(), 1, utf8.size(), file) == utf8.size();
    // What the C stream holds goes first, in order.
    std::fflush(file);
    return writeConsoleText(handle, utf8);
}
