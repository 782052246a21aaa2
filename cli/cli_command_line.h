// SPDX-License-Identifier: GPL-3.0-or-later
// cli: tagueur-cli, the window's edits from a shell, on the core and QtCore alone.
// tagueur-cli's command line: a command (show or set), its options in
// English words, then the files; "--" ends the options. Every wrong line is
// found here, before any file is touched.
#pragma once

#include "file_name_pattern.h"
#include "id3v2_mapped_frames.h"

#include <QString>

#include <array>
#include <optional>
#include <string>
#include <vector>

enum class ShowFormat { Text, Tsv, Json };

struct SetRequest {
    // --title … --genre, then --track, by Id3v2Text; as given, the system's
    // bytes (UTF-8 on Windows). An empty value empties the field.
    std::array<std::optional<std::string>, kId3v2TextCount> values;
    bool truncate = false;
    bool number = false;
    bool fromId3v2 = false;
    bool remove = false;
    bool alsoId3v2 = false;
    bool dryRun = false;
    bool keepDate = false;
    // --tags-from-name and --rename: the fields from each file's name, and
    // each file's new name from its fields once set; parsed, UTF-8.
    std::optional<FileNamePattern> namePattern;
    std::optional<FileNamePattern> renamePattern;

    const std::optional<std::string>& value(Id3v2Text which) const { return values[static_cast<std::size_t>(which)]; }
};

struct CliCommandLine {
    enum class Action { Help, Version, Show, Set, Misuse };
    Action action = Action::Misuse;
    QString problem; // what is wrong, for Misuse
    std::optional<int> codePage;
    bool recursive = false;
    ShowFormat format = ShowFormat::Text;
    SetRequest set;
    // As named: the system's bytes, a relative path still relative.
    std::vector<std::string> files;
};

// arguments: the program's name, then its arguments, as the system gave them.
CliCommandLine parseCliCommandLine(std::vector<std::string> arguments);
