// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line, read from the system's own arguments before Qt
// sees any, so that a wrong line is told even where there is no display: the
// MP3 files to open, --code-page, --help and --version. Qt's own
// options (-platform, -style…) before "--" go to Qt; after "--" every
// argument is a file.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    enum class Action { Run, Help, Version, Misuse };
    Action action = Action::Run;
    // The files to open at start, as named: the system's bytes (UTF-8 on
    // Windows), a file: URL decoded, a relative path still relative. One
    // opens in the main window, several in the folder window.
    std::vector<std::string> files;
    QString problem; // what is wrong, for Misuse
    // --code-page=N: the page of the tags and lists, for a tag written on
    // another system; the system's own when not given.
    std::optional<int> codePage;
    // What QApplication is given: the program's name, then Qt's options that
    // came before "--", each with its value.
    std::vector<std::string> qtArguments;
};

// arguments: the program's name, then its arguments, as the system gave them.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The page the program runs in: the one asked for, else the system's.
int codePageToUse(const CommandLine& line);

QString helpText(const QString& program);
QString versionText();
QString usageText(const QString& program);
