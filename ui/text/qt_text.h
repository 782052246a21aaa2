// SPDX-License-Identifier: GPL-3.0-or-later
// text: the text rules that the window and tagueur-cli share, on QtCore alone.
// The window's edge: the program's texts (bytes in the code page in force)
// and paths (the system's own: bytes on POSIX, UTF-8 on Windows) become Qt
// strings here, and Qt strings become them again.
#pragma once

#include "code_page.h"

#include <QString>

#include <string>
#include <string_view>

QString fromCodePage(std::string_view bytes, const CodePage& page);
// Composed (NFC), then as CodePage::fromUtf16 writes it: a character that
// the page cannot hold as Windows writes it, its best fit or "?".
std::string toCodePage(const QString& text, const CodePage& page);

// For showing only: a byte that is no character of the system's encoding
// shows as U+FFFD, while the path itself keeps it.
QString fromNativePath(const std::string& path);
std::string toNativePath(const QString& path);
