// SPDX-License-Identifier: GPL-3.0-or-later
// A program run as a user runs it from a shell: in a folder, with arguments,
// what it prints on standard output and error, and its exit status; with no
// display in its environment.
#pragma once

#include <string>
#include <vector>

struct ProgramRun {
    int status = -1; // the exit status; -1 when it did not exit
    std::string out;
    std::string err;
};

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& folder, const std::string& input = {});
