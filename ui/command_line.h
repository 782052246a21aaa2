// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: at most one MP3 file to open, --code-page,
// --help and --version. Qt's own options (-platform, -style…) are Qt's.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct CommandLine {
    enum class Action { Run, Help, Version, Misuse };
    Action action = Action::Run;
    QString file;    // the file to open at start, as given; empty for none
    QString problem; // what is wrong, for Misuse
    // --code-page=N: the page of the tags and lists, for a tag written on
    // another system; the system's own when not given.
    std::optional<int> codePage;
};

// Only --help and --version, which need neither a window nor a display; any
// other argument waits for parseCommandLine.
CommandLine::Action earlyAction(const QStringList& arguments);

// The whole line, once Qt has taken its own options out of it.
CommandLine parseCommandLine(const QStringList& arguments);

class QUrl;
// The path of a file: URL of this computer (no host, or "localhost");
// nullopt for any other URL.
std::optional<QString> localFilePath(const QUrl& url);

// The page the program runs in: the one asked for, else the system's.
int codePageToUse(const CommandLine& line);

QString helpText(const QString& program);
QString versionText();
QString usageText(const QString& program);
