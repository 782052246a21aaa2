// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own folders among the user's, "tagueur" whatever the program
// file is called, found from the environment's values as the system gives
// them (bytes on POSIX, UTF-8 on Windows): decoded, a name outside the
// system's encoding would become another folder.
#pragma once

#include <string>

// Each empty when unset.
struct UserEnvironment {
    std::string xdgDataHome;   // XDG_DATA_HOME
    std::string xdgConfigHome; // XDG_CONFIG_HOME
    std::string home;          // the user's home folder
    std::string appData;       // %APPDATA%
};

// $XDG_DATA_HOME/tagueur when that is an absolute path, as the XDG base
// directories have it, else ~/.local/share/tagueur; on Windows
// %APPDATA%\tagueur, else the home's AppData\Roaming\tagueur.
std::string userDataFolder(const UserEnvironment& environment);
// The same from $XDG_CONFIG_HOME and ~/.config; on Windows the data folder.
std::string userConfigFolder(const UserEnvironment& environment);
