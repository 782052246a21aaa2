// SPDX-License-Identifier: GPL-3.0-or-later
// The files that the arguments name, in their order: a folder gives its MP3
// files, then its folders', down the tree, in the natural order of the
// user's language with --recursive, and is refused without it: then at the
// file's own open, so that a file named costs no look of its own.
#pragma once

#include "code_page.h"

#include <QString>

#include <cstddef>
#include <exception>
#include <string>
#include <utility>
#include <vector>

class FileArguments {
public:
    // names: as the command line gave them, taken over, so that thousands
    // of names are held once.
    FileArguments(std::vector<std::string>&& names, bool recursive);

    std::size_t size() const { return paths_.size(); }
    const std::string& path(std::size_t index) const { return paths_[index]; } // the system's own
    // Why the argument gives no file; empty when it does.
    QString problem(std::size_t index) const;

private:
    std::vector<std::string> paths_;
    // Few, by index in increasing order: a folder that could not be read.
    std::vector<std::pair<std::size_t, QString>> problems_;
};

// Why a file named could not be opened, read or changed; a folder is refused
// as an argument, not as a file it cannot open.
QString fileProblem(const std::string& path, const std::exception& error, const CodePage& page);
