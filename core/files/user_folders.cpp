// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_folders.h"

#include "path_parts.h"

namespace {

constexpr const char* kProgramFolder = "tagueur";

#ifndef _WIN32
std::string programFolderIn(const std::string& xdgFolder, const std::string& home, const char* underHome)
{
    if (!xdgFolder.empty() && xdgFolder.front() == '/')
        return pathInFolder(xdgFolder, kProgramFolder);
    return pathInFolder(pathInFolder(home, underHome), kProgramFolder);
}
#endif

} // namespace

std::string userDataFolder(const UserEnvironment& environment)
{
#ifdef _WIN32
    if (!environment.appData.empty())
        return pathInFolder(environment.appData, kProgramFolder);
    return pathInFolder(pathInFolder(environment.home, "AppData\\Roaming"), kProgramFolder);
#else
    return programFolderIn(environment.xdgDataHome, environment.home, ".local/share");
#endif
}

std::string userConfigFolder(const UserEnvironment& environment)
{
#ifdef _WIN32
    return userDataFolder(environment);
#else
    return programFolderIn(environment.xdgConfigHome, environment.home, ".config");
#endif
}
