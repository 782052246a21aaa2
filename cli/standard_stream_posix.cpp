// SPDX-License-Identifier: GPL-3.0-or-later
#include "standard_stream.h"

#include <cstdio>

// Passes UTF-8 bytes to the C streams unchanged, so nothing has to be prepared before writing.
void prepareStandardStreams() {}

bool writeStandard(StandardStream stream, std::string_view utf8)
{
    std::FILE* file = stream == StandardStream::Out ? stdout : stderr;
    return std::fwrite(utf8.data(), 1, utf8.size(), file) == utf8.size();
}
