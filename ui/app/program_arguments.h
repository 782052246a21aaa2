// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as the system hands it over, before Qt sees it, and the
// path of the file it names, neither of them decoded: a name that is no text
// in the system's encoding still opens.
#pragma once

#include <string>
#include <vector>

// The program's name, then its arguments: argv's bytes on POSIX; on Windows
// the UTF-16 command line, each argument in UTF-8, since argv there is in
// the ANSI page, which loses what it cannot hold.
std::vector<std::string> programArguments(int argc, char** argv);

// A path as the system reads it, made absolute against the current folder.
std::string absolutePath(const std::string& path);

// An argument as Qt reads argv: the same bytes on POSIX, the ANSI page on
// Windows.
std::string argumentForQt(const std::string& argument);
