// SPDX-License-Identifier: GPL-3.0-or-later
// A temporary folder removed with everything in it at the end of a test, and
// whole-file reads and writes by the program's UTF-8 paths.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The program's paths are UTF-8 on every system.
std::filesystem::path pathOf(const std::string& utf8);

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // A UTF-8 path, as the program keeps them.
    std::string file(const std::string& name) const;

private:
    std::filesystem::path path_;
};

void writeFile(const std::string& path, const std::string& bytes);
std::string readFile(const std::string& path);
// The UTF-8 names of what the folder holds, sorted.
std::vector<std::string> namesIn(const std::filesystem::path& folder);
