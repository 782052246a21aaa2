// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_folders.h"

#include "list_file.h"
#include "qt_text.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#else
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

#ifdef Q_OS_WIN
std::string environmentVariable(const wchar_t* name)
{
    std::wstring value(::GetEnvironmentVariableW(name, nullptr, 0), L'\0');
    if (value.empty())
        return {};
    const DWORD length = ::GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
    value.resize(length < value.size() ? length : 0);
    return toNativePath(QString::fromStdWString(value));
}
#endif

} // namespace

std::string userListFolder()
{
#ifdef Q_OS_WIN
    std::string data = environmentVariable(L"APPDATA");
    if (data.empty())
        data = toNativePath(QDir::homePath() + QStringLiteral("/AppData/Roaming"));
#else
    // The environment's own bytes: decoded, a name outside the system's
    // encoding would become another folder. The XDG base directories ignore
    // a relative XDG_DATA_HOME.
    const char* xdgDataHome = std::getenv("XDG_DATA_HOME");
    std::string data = xdgDataHome && xdgDataHome[0] == '/' ? xdgDataHome : "";
    if (data.empty()) {
        const char* home = std::getenv("HOME");
        data = pathInFolder(home && home[0] ? std::string(home) : toNativePath(QDir::homePath()), ".local/share");
    }
#endif
    return pathInFolder(data, "tagueur");
}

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
