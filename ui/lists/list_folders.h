// SPDX-License-Identifier: GPL-3.0-or-later
// Where the remembered lists live, chosen once at start. The folders are the
// system's own paths (bytes on POSIX, UTF-8 on Windows) as the environment
// and the system give them, so that a folder whose name is outside the
// system's encoding is still the one read and written.
#pragma once

#include "list_store.h"

#include <QStringList>

#include <string>

// The user's own folder of lists, "tagueur" in the user's data folder
// whatever the program file is called: $XDG_DATA_HOME/tagueur when that is
// an absolute path, else ~/.local/share/tagueur; %APPDATA%\tagueur on Windows.
std::string userListFolder();

// The folder that holds the program file.
std::string programFolder();

// Beside the program when its folder already holds one of the list files and
// the program may create files there; otherwise in the user's own folder,
// with the lists shipped beside the program as a starting point.
ListFolders chooseListFolders(const std::string& programFolder, const std::string& userFolder,
                              const QStringList& fileNames);
