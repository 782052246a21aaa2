// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>

namespace {

bool holdsAny(const QDir& folder, const QStringList& fileNames)
{
    return std::any_of(fileNames.begin(), fileNames.end(),
                       [&](const QString& name) { return QFileInfo(folder.filePath(name)).isFile(); });
}

// Trying is the only answer that holds for read-only mounts, folders shared
// with other rights and every system alike.
bool canCreateFilesIn(const QDir& folder)
{
    QTemporaryFile probe(folder.filePath(QStringLiteral("tagueur-XXXXXX")));
    return probe.open();
}

} // namespace

QString userListFolder()
{
#ifdef Q_OS_WIN
    QString data = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/AppData/Roaming");
#else
    // The XDG base directories ignore a relative XDG_DATA_HOME.
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(data))
        data = QDir::homePath() + QStringLiteral("/.local/share");
#endif
    return QDir(data).filePath(QStringLiteral("tagueur"));
}

ListFolders chooseListFolders(const QString& programFolder, const QString& userFolder, const QStringList& fileNames)
{
    const QDir program(programFolder);
    if (holdsAny(program, fileNames) && canCreateFilesIn(program))
        return {programFolder, {}};
    return {userFolder, programFolder};
}
