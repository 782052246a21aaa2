// SPDX-License-Identifier: GPL-3.0-or-later
// set: each file its own step through the window's editing session, with its
// guarantees: a file that fails is left byte for byte as it was, is said on
// standard error with its name, and the next file goes on.
#pragma once

#include "cli_command_line.h"
#include "code_page.h"
#include "field_values.h"
#include "tag_fields.h"
#include "file_arguments.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CliQuestions;
class EditingSession;

class SetCommand {
public:
    // values: checked already, for every file.
    SetCommand(const SetRequest& request, FieldValues values, CodePage page);

    // True when every file was done.
    bool run(const std::vector<FileArgument>& files);

private:
    struct Before {
        TagTexts texts;
        std::string track;
    };
    // Empty when the file was done; else why not.
    QString change(const std::string& path, std::optional<std::uint8_t> number);
    QString edit(EditingSession& session, CliQuestions& questions, const std::string& path,
                 std::optional<std::uint8_t> number);
    void tellNotes(const QString& path, const FillNote& note, Id3v2Text field) const;
    void tellDryRun(const std::string& path, const Before& before, const Before& after) const;
    void tellId3v2Write(const QString& path, const EditingSession& session) const;

    const SetRequest& request_;
    FieldValues values_;
    CodePage page_;
};
