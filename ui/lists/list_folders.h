// SPDX-License-Identifier: GPL-3.0-or-later
// Where the remembered lists live, chosen once at start. The folders are the
// system's own paths (bytes on POSIX, UTF-8 on Windows) as the environment
// and the system give them, so that a folder whose name is outside the
// system's encoding is still the one read and written.
#pragma once

#include "list_store.h"
#include "user_folders.h"

#include <QStringList>

#include <string>

// The environment's values that say where the user's folders are, read once
// for the lists and the settings alike; the home is the system's own idea of
// it when HOME is unset.
UserEnvironment userEnvironment();

// The user's own folder of lists: the program's data folder.
std::string userListFolder();

// The folder that holds the program file.
std::string programFolder();

// Beside the program when its folder already holds one of the list files and
// the program may create files there; otherwise in the user's own folder,
// with the lists shipped beside the program as a starting point.
ListFolders chooseListFolders(const std::string& programFolder, const std::string& userFolder,
                              const QStringList& fileNames);
