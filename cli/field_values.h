// SPDX-License-Identifier: GPL-3.0-or-later
// The values given to set, as the window's fields would take them: composed,
// in the code page, each under its field's rule; refused with the reason, or
// cut at whole characters with --truncate. Checked once for every file.
#pragma once

#include "cli_command_line.h"
#include "code_page.h"
#include "file_name_match.h"
#include "id3v2_fill.h"

#include <QString>

#include <array>
#include <optional>
#include <string>

struct FieldValue {
    std::string bytes; // in the page: digits for the year, genre and track
    std::string utf8;  // what the ID3v2 tag gets
    QString given;     // the value as given, for a later cut
    FillNote note;     // what the value lost on the way
};

struct FieldValues {
    std::array<std::optional<FieldValue>, kId3v2TextCount> values;
    QString problem; // the first value refused, empty when none

    const std::optional<FieldValue>& value(Id3v2Text which) const { return values[static_cast<std::size_t>(which)]; }
};

// The comment is checked against 30 bytes: beside a track, see commentBesideTrack.
FieldValues checkFieldValues(const SetRequest& request, const CodePage& page);

// The values a file's name gives, under the same rules, the genre a number
// as in a cell; problem: the first refused, said as a name's.
FieldValues nameFieldValues(const FileNameMatch& match, bool truncate, const CodePage& page);

// The comment cut to 28 bytes to stand beside a track; nullopt when it
// already fits.
std::optional<FieldValue> commentBesideTrack(const FieldValue& comment, const CodePage& page);
