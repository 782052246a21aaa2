// SPDX-License-Identifier: GPL-3.0-or-later
// Standard output and error as the system takes text: bytes on POSIX; on
// Windows wide text to a console, whose code page would garble UTF-8, and
// UTF-8 bytes to a file or a pipe.
#pragma once

#include <string_view>

enum class StandardStream { Out, Error };

// Once, before the first write.
void prepareStandardStreams();
bool writeStandard(StandardStream stream, std::string_view utf8);
