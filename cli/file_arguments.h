// SPDX-License-Identifier: GPL-3.0-or-later
// The files that the arguments name, in their order: a folder gives its MP3
// files, then its folders', down the tree, in the natural order of the
// user's language with --recursive, and is refused without it.
#pragma once

#include <QString>

#include <string>
#include <vector>

struct FileArgument {
    std::string path; // the system's own
    QString problem;  // why the argument gives no file; empty when it does
};

std::vector<FileArgument> fileArguments(const std::vector<std::string>& arguments, bool recursive);
