// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_settings.h"

#include "path_parts.h"
#include "qt_text.h"

#include <QDir>

namespace {

constexpr const char* kFileName = "tagueur.ini";
const QString kKeepFileDate = QStringLiteral("keepFileDate");

// A portable copy keeps its lists beside the program and reads no others.
std::string settingsFile(const ListFolders& listFolders)
{
    if (listFolders.fallback.empty())
        return pathInFolder(listFolders.folder, kFileName);
    return pathInFolder(userSettingsFolder(), kFileName);
}

} // namespace

std::string userSettingsFolder() { return userConfigFolder(userEnvironment()); }

UserSettings::UserSettings(const ListFolders& listFolders)
    : settings_(fromNativePath(settingsFile(listFolders)), QSettings::IniFormat)
{
}

bool UserSettings::keepsFileDate() const { return settings_.value(kKeepFileDate, false).toBool(); }

bool UserSettings::setKeepFileDate(bool keep)
{
    settings_.setValue(kKeepFileDate, keep);
    settings_.sync();
    // A file that did not read as INI is still written over: only a failed
    // write loses the choice.
    return settings_.status() != QSettings::AccessError;
}

QString UserSettings::notWrittenText() const
{
    return QStringLiteral("Le choix « Conserver la date du fichier » ne peut pas être enregistré dans %1, qui ne peut "
                          "pas être écrit (disque plein, dossier protégé en écriture ou dossier à la place du "
                          "fichier) : il vaut pour cette fois seulement.")
        .arg(QDir::toNativeSeparators(filePath()));
}
