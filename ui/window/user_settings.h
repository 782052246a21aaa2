// SPDX-License-Identifier: GPL-3.0-or-later
// The user's choices that outlive a run, in an INI file and never in the
// Windows registry: tagueur.ini beside the program when the lists live there
// (a portable copy), otherwise in the user's configuration folder.
#pragma once

#include "list_folders.h"

#include <QList>
#include <QSettings>
#include <QSize>
#include <QStringList>

#include <string>

// The two lists of file-name patterns the folder window remembers.
enum class NamePatterns { TagsFromNames, NamesFromTags };

class UserSettings {
public:
    // Where the lists live decides where the settings live.
    explicit UserSettings(const ListFolders& listFolders);

    QString filePath() const { return settings_.fileName(); }

    bool keepsFileDate() const;
    // Written at once, so that a window opened meanwhile finds it. False
    // when the file could not be written (a full disk, a folder that may not
    // be written): the choice then holds only while the program runs.
    bool setKeepFileDate(bool keep);
    // "Ecrire aussi dans l'ID3v2", off until the user turns it on.
    bool writesId3v2() const;
    bool setWriteId3v2(bool write);
    // The folder window's size and its columns' widths, as the user left
    // them; invalid and empty until then. Written quietly: a size that is
    // lost only leaves the window at its first size.
    QSize folderWindowSize() const;
    QList<int> folderColumnWidths() const;
    void setFolderWindow(const QSize& size, const QList<int>& columnWidths);
    // The last patterns used, newest first, ten at most, none twice.
    QStringList namePatterns(NamePatterns which) const;
    // Written quietly: a pattern lost is only typed again.
    void rememberNamePattern(NamePatterns which, const QString& pattern);
    // What the user reads when a choice, named by its box's caption, could
    // not be written.
    QString notWrittenText(const QString& choice) const;

private:
    bool setChoice(const QString& key, bool value);

    QSettings settings_;
};

// The program's configuration folder among the user's.
std::string userSettingsFolder();
