// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>

std::filesystem::path pathOf(const std::string& utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

TempDir::TempDir()
{
    std::random_device random;
    do
        path_ = std::filesystem::temp_directory_path() / ("tagueur-" + std::to_string(random()));
    while (!std::filesystem::create_directory(path_));
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::file(const std::string& name) const
{
    const std::u8string utf8 = (path_ / pathOf(name)).u8string();
    return std::string(utf8.begin(), utf8.end());
}

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(pathOf(path), std::ios::binary | std::ios::trunc) << bytes;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(pathOf(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> namesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::u8string name = entry.path().filename().u8string();
        names.emplace_back(name.begin(), name.end());
    }
    std::sort(names.begin(), names.end());
    return names;
}
