// SPDX-License-Identifier: GPL-3.0-or-later
// The files that tests/id3v2/make_id3v2_files makes before the tests that
// read them: on the host, even for the Windows tests, which reach the
// host's "/" as drive Z: under Wine.
#pragma once

#include <cstdlib>
#include <string>

// Empty when TAGUEUR_ID3V2_FILES names no folder.
inline std::string madeFilesFolder()
{
    const char* folder = std::getenv("TAGUEUR_ID3V2_FILES");
    if (!folder || !*folder)
        return {};
#ifdef _WIN32
    return std::string(folder[0] == '/' ? "Z:" : "") + folder;
#else
    return folder;
#endif
}

// A UTF-8 path, as the program keeps them.
inline std::string madeFile(const std::string& name) { return madeFilesFolder() + "/" + name; }
