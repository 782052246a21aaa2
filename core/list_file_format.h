// SPDX-License-Identifier: GPL-3.0-or-later
// The remembered-list files: cp1252 text, one entry a line, no header.
#pragma once

#include <string>
#include <string_view>
#include <vector>

using Entries = std::vector<std::string>;

// CR LF, a lone CR and a lone LF each end a line; a last line without an end
// is still an entry; everything from the first NUL on is ignored. Entries are
// kept byte for byte, whatever their length.
Entries parseListFile(std::string_view bytes);

// Every entry followed by CR LF; no entries give no bytes.
std::string formatListFile(const Entries& entries);
