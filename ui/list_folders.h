// SPDX-License-Identifier: GPL-3.0-or-later
// Where the remembered lists live, chosen once at start.
#pragma once

#include <QString>
#include <QStringList>

struct ListFolders {
    QString folder;   // where the lists are written, and read first
    QString fallback; // where a list that folder lacks is read from; empty for none
};

// The user's own folder of lists, "tagueur" in the user's data folder
// whatever the program file is called: $XDG_DATA_HOME/tagueur when that is
// an absolute path, else ~/.local/share/tagueur; %APPDATA%\tagueur on Windows.
QString userListFolder();

// Beside the program when its folder already holds one of the list files and
// the program may create files there; otherwise in the user's own folder,
// with the lists shipped beside the program as a starting point.
ListFolders chooseListFolders(const QString& programFolder, const QString& userFolder, const QStringList& fileNames);
