// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_folders.h"

#include "list_file.h"
#include "path_parts.h"
#include "qt_text.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

#ifndef Q_OS_WIN
#include <cstdlib>
#include <unistd.h>
#endif

namespace {

bool holdsAny(const std::string& folder, const QStringList& fileNames)
{
    return std::any_of(fileNames.begin(), fileNames.end(), [&](const QString& name) {
        return pathKind(pathInFolder(folder, toNativePath(name))) == PathKind::RegularFile;
    });
}

} // namespace

UserEnvironment userEnvironment()
{
    UserEnvironment environment;
#ifdef Q_OS_WIN
    // Qt reads the environment in UTF-16, which holds every name Windows gives.
    environment.appData = toNativePath(QDir::toNativeSeparators(qEnvironmentVariable("APPDATA")));
    environment.home = toNativePath(QDir::toNativeSeparators(QDir::homePath()));
#else
    // The environment's own bytes.
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    environment.xdgDataHome = variable("XDG_DATA_HOME");
    environment.xdgConfigHome = variable("XDG_CONFIG_HOME");
    environment.home = variable("HOME");
    if (environment.home.empty())
        environment.home = toNativePath(QDir::homePath());
#endif
    return environment;
}

std::string userListFolder() { return userDataFolder(userEnvironment()); }

std::string programFolder()
{
#ifdef Q_OS_LINUX
    // The system's bytes, where Qt would decode them.
    std::string program(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", program.data(), program.size());
    if (length > 0 && static_cast<std::size_t>(length) < program.size()) {
        program.resize(static_cast<std::size_t>(length));
        const std::size_t slash = program.rfind('/');
        if (slash != std::string::npos)
            return program.substr(0, std::max<std::size_t>(slash, 1));
    }
#endif
    // On Windows, Qt's UTF-16 holds every name the system gives.
    return toNativePath(QCoreApplication::applicationDirPath());
}

ListFolders chooseListFolders(const std::string& programFolder, const std::string& userFolder,
                              const QStringList& fileNames)
{
    if (holdsAny(programFolder, fileNames) && canCreateFilesIn(programFolder))
        return {programFolder, {}};
    return {userFolder, programFolder};
}
