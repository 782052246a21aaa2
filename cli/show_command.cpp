// SPDX-License-Identifier: GPL-3.0-or-later
#include "show_command.h"

#include "cli_texts.h"
#include "console_output.h"
#include "file_record.h"
#include "record_writers.h"

#include <exception>

bool ShowCommand::run(const std::vector<FileArgument>& files)
{
    if (format_ == ShowFormat::Tsv)
        writeOut(tsvHeader());
    bool allShown = true;
    for (const FileArgument& file : files)
        allShown = show(file) && allShown;
    return allShown;
}

bool ShowCommand::show(const FileArgument& file)
{
    if (!file.problem.isEmpty()) {
        tellFileError(cliTexts::shownPath(file.path), file.problem);
        return false;
    }
    FileRecord record;
    try {
        record = readFileRecord(file.path, page_);
    } catch (const std::exception& error) {
        tellFileError(cliTexts::shownPath(file.path), fileProblem(file.path, error, page_));
        return false;
    }
    switch (format_) {
    case ShowFormat::Tsv:
        tsvRecordInto(line_, record);
        return writeOut(line_);
    case ShowFormat::Json:
        return writeOut(jsonRecord(record));
    case ShowFormat::Text:
        if (!std::exchange(firstText_, false))
            writeOut(std::string_view("\n"));
        return writeOut(textRecord(record));
    }
    return false;
}
