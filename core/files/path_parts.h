// SPDX-License-Identifier: GPL-3.0-or-later
// The folder and file-name parts of a path, as the window shows them, and a
// path made of a folder and a name.
#pragma once

#include <string>
#include <string_view>

#ifdef _WIN32
// Windows takes "/" as a separator as well.
inline constexpr std::string_view kPathSeparators = "\\/:";
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr std::string_view kPathSeparators = "/";
inline constexpr char kPathSeparator = '/';
#endif

// Up to the last separator; a folder loses its trailing separator, a root
// keeps it ("/" for "/a.mp3", "C:\" for "C:\a.mp3").
std::string folderPart(const std::string& path, std::string_view separators = kPathSeparators);

// After the last separator; the whole path when there is none.
std::string fileNamePart(const std::string& path, std::string_view separators = kPathSeparators);

// name in folder, as the system writes it: the system's separator between
// them unless the folder ends with a separator ("C:" is the drive's current
// folder); the name alone when the folder is empty.
std::string pathInFolder(const std::string& folder, std::string_view name);

// Whether two paths as the program holds them name the same file: on
// Windows either separator and any case of ASCII letters, as its file
// systems take them; elsewhere byte for byte.
bool samePath(std::string_view a, std::string_view b);

// What two paths that name one file share, for a map of paths: on Windows
// the path with "/" read as "\" and its letters in upper case, beyond ASCII
// too, as the system maps them (its file systems ignore the case of every
// letter, where samePath sees ASCII alone); elsewhere the bytes.
std::string foldedPath(std::string_view path);
