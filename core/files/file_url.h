// SPDX-License-Identifier: GPL-3.0-or-later
// A file: URL as some launchers hand it to the program, read as bytes: the
// path it names stays the system's own, "%E9" the byte 0xE9.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct FileUrl {
    bool local = false; // no host, or "localhost": a file of this computer
    std::string path;   // percent-decoded; empty when the URL names no file
};

// nullopt when text is no file: URL.
std::optional<FileUrl> parseFileUrl(std::string_view text);
