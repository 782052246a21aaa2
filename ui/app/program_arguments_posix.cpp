// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_arguments.h"

#include <cerrno>
#include <string_view>
#include <unistd.h>

std::vector<std::string> programArguments(int argc, char** argv) { return {argv, argv + argc}; }

std::string absolutePath(const std::string& path)
{
    if (path.empty() || path.front() == '/')
        return path;
    std::string folder(256, '\0');
    while (!getcwd(folder.data(), folder.size())) {
        if (errno != ERANGE)
            return path; // a folder since removed: the path says so when opened
        folder.resize(folder.size() * 2);
    }
    folder.resize(folder.find('\0'));
    std::string_view rest = path;
    while (rest.substr(0, 2) == "./") {
        rest.remove_prefix(2);
        while (!rest.empty() && rest.front() == '/')
            rest.remove_prefix(1);
    }
    if (folder.back() != '/')
        folder += '/';
    return folder.append(rest);
}

std::string argumentForQt(const std::string& argument) { return argument; }
