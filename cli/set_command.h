// SPDX-License-Identifier: GPL-3.0-or-later
// set: each file its own step through the window's editing session, with its
// guarantees: a file that fails is left byte for byte as it was, is said on
// standard error with its name, and the next file goes on. With --rename,
// every new name is found and the renames checked as one plan before the
// first file is touched; the files move once their tags are written.
#pragma once

#include "cli_command_line.h"
#include "code_page.h"
#include "field_values.h"
#include "file_arguments.h"
#include "rename_plan.h"
#include "tag_fields.h"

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
    bool run(const FileArguments& files);

private:
    struct Before {
        TagTexts texts;
        std::string track;
    };
    // What a file's step is to do; tell: say what the values lost on the way,
    // done once for a file that is looked at twice.
    struct Step {
        std::string path;
        std::optional<std::uint8_t> number;
        bool tell = true;
        // The tag is written; else only looked at, for the plan of renames.
        bool writes = true;
    };

    Step stepFor(const FileArguments& files, std::size_t index) const;
    bool runEach(const FileArguments& files);
    bool runWithRenames(const FileArguments& files);
    // Empty when the file was done; else why not. newPath: with --rename,
    // where the file is to go, found from the values written.
    QString change(const Step& step, std::optional<std::string>* newPath = nullptr);
    // The fields as the set gives them, in the session; empty, else why not.
    QString apply(EditingSession& session, const Step& step);
    QString finish(EditingSession& session, CliQuestions& questions, const Step& step, const Before& before,
                   std::optional<std::string>* newPath);
    // Where --rename sends the file from what the session is to write; the
    // builder's notes said when told.
    std::string renamedPath(const EditingSession& session, const Step& step) const;
    std::optional<FieldValues> nameValues(const Step& step, QString& problem) const;
    void tellNotes(const QString& path, const FillNote& note, Id3v2Text field) const;
    void tellDryRun(const std::string& path, const Before& before, const Before& after,
                    const std::optional<std::string>& newPath) const;
    void tellId3v2Write(const QString& path, const EditingSession& session) const;
    void tellRenameProblems(const std::vector<FileRename>& plan, const std::vector<RenameProblem>& problems) const;

    const SetRequest& request_;
    FieldValues values_;
    CodePage page_;
};
