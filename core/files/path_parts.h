// SPDX-License-Identifier: GPL-3.0-or-later
// The folder and file-name parts of a path, as the window shows them.
#pragma once

#include <string>
#include <string_view>

#ifdef _WIN32
// Windows takes "/" as a separator as well.
inline constexpr std::string_view kPathSeparators = "\\/:";
#else
inline constexpr std::string_view kPathSeparators = "/";
#endif

// Up to the last separator; a folder loses its trailing separator, a root
// keeps it ("/" for "/a.mp3", "C:\" for "C:\a.mp3").
std::string folderPart(const std::string& path, std::string_view separators = kPathSeparators);

// After the last separator; the whole path when there is none.
std::string fileNamePart(const std::string& path, std::string_view separators = kPathSeparators);
