// SPDX-License-Identifier: GPL-3.0-or-later
// The files that the arguments name, in their order: a folder gives its MP3
// files, then its folders', down the tree, in the natural order of the
// user's language with --recursive, and is refused without it: then at the
// file's own open, so that a file named costs no look of its own.
#pragma once

#include "code_page.h"

#include <QString>

#include <exception>
#include <string>
#include <vector>

struct FileArgument {
    std::string path; // the system's own
    QString problem;  // why the argument gives no file; empty when it does
};

std::vector<FileArgument> fileArguments(const std::vector<std::string>& arguments, bool recursive);

// Why a file named could not be opened, read or changed; a folder is refused
// as an argument, not as a file it cannot open.
QString fileProblem(const std::string& path, const std::exception& error, const CodePage& page);
