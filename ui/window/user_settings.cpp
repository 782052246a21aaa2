// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_settings.h"

#include "path_parts.h"
#include "qt_text.h"

#include <QDir>

namespace {

constexpr const char* kFileName = "tagueur.ini";
const QString kKeepFileDate = QStringLiteral("keepFileDate");
const QString kWriteId3v2 = QStringLiteral("writeId3v2");
const QString kFolderWindowSize = QStringLiteral("folderWindow/size");
const QString kFolderColumnWidths = QStringLiteral("folderWindow/columnWidths");
const QString kTagsFromNamesPatterns = QStringLiteral("namePatterns/tagsFromNames");
const QString kNamesFromTagsPatterns = QStringLiteral("namePatterns/namesFromTags");
constexpr qsizetype kRememberedPatterns = 10;
// A width past this is a file edited by hand, not a column.
constexpr int kWidestColumn = 10000;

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

bool UserSettings::setKeepFileDate(bool keep) { return setChoice(kKeepFileDate, keep); }

bool UserSettings::writesId3v2() const { return settings_.value(kWriteId3v2, false).toBool(); }

bool UserSettings::setWriteId3v2(bool write) { return setChoice(kWriteId3v2, write); }

QSize UserSettings::folderWindowSize() const
{
    const QSize size = settings_.value(kFolderWindowSize).toSize();
    return size.width() > 0 && size.height() > 0 && size.width() <= kWidestColumn && size.height() <= kWidestColumn
               ? size
               : QSize();
}

QList<int> UserSettings::folderColumnWidths() const
{
    QList<int> widths;
    for (const QString& text : settings_.value(kFolderColumnWidths).toStringList()) {
        bool ok = false;
        const int width = text.trimmed().toInt(&ok);
        if (!ok || width <= 0 || width > kWidestColumn)
            return {};
        widths << width;
    }
    return widths;
}

void UserSettings::setFolderWindow(const QSize& size, const QList<int>& columnWidths)
{
    QStringList widths;
    for (const int width : columnWidths)
        widths << QString::number(width);
    settings_.setValue(kFolderWindowSize, size);
    settings_.setValue(kFolderColumnWidths, widths);
    settings_.sync();
}

QStringList UserSettings::namePatterns(NamePatterns which) const
{
    QStringList kept;
    // A file edited by hand may hold anything: the first ten, once each.
    for (const QString& pattern :
         settings_.value(which == NamePatterns::TagsFromNames ? kTagsFromNamesPatterns : kNamesFromTagsPatterns)
             .toStringList())
        if (!pattern.isEmpty() && !kept.contains(pattern) && kept.size() < kRememberedPatterns)
            kept << pattern;
    return kept;
}

void UserSettings::rememberNamePattern(NamePatterns which, const QString& pattern)
{
    QStringList patterns = namePatterns(which);
    patterns.removeAll(pattern);
    patterns.prepend(pattern);
    settings_.setValue(which == NamePatterns::TagsFromNames ? kTagsFromNamesPatterns : kNamesFromTagsPatterns,
                       patterns.mid(0, kRememberedPatterns));
    settings_.sync();
}

bool UserSettings::setChoice(const QString& key, bool value)
{
    settings_.setValue(key, value);
    settings_.sync();
    // A file that did not read as INI is still written over: only a failed
    // write loses the choice.
    return settings_.status() != QSettings::AccessError;
}

QString UserSettings::notWrittenText(const QString& choice) const
{
    return QStringLiteral("Le choix « %1 » ne peut pas être enregistré dans %2, qui ne peut "
                          "pas être écrit (disque plein, dossier protégé en écriture ou dossier à la place du "
                          "fichier) : il vaut pour cette fois seulement.")
        .arg(choice, QDir::toNativeSeparators(filePath()));
}
