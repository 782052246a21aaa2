// SPDX-License-Identifier: GPL-3.0-or-later
#include "show_command.h"

#include "cli_texts.h"
#include "console_output.h"
#include "file_record.h"
#include "record_writers.h"

#include <exception>

// Reads the files one after another and writes each record in the chosen format. run gives each
// path to show, which reads the file and gives its record to write. The bool comes back the same
// way, so one failed file makes run return false.
bool ShowCommand::run(const FileArguments& files)
{
    if (format_ == ShowFormat::Tsv)
        writeOut(tsvHeader());
    bool allShown = true;
    // show stands left of &&, so an earlier failure cannot skip this file.
    for (std::size_t i = 0; i < files.size(); ++i)
        allShown = show(files.path(i), files.problem(i)) && allShown;
    return allShown;
}

bool ShowCommand::show(const std::string& path, const QString& problem)
{
    if (!problem.isEmpty()) {
        tellFileError(cliTexts::shownPath(path), problem);
        return false;
    }
    try {
        return write(readFileRecord(path, page_));
    } catch (const std::exception& error) {
        tellFileError(cliTexts::shownPath(path), fileProblem(path, error, page_));
        return false;
    }
}

bool ShowCommand::write(const FileRecord& record)
{
    switch (format_) {
    case ShowFormat::Tsv:
        tsvRecordInto(line_, record);
        return writeOut(line_);
    case ShowFormat::Json:
        return writeOut(jsonRecord(record));
    case ShowFormat::Text:
        // The exchange gives true only once: a blank line separates records and none precedes the
        // first.
        if (!std::exchange(firstText_, false))
            writeOut(std::string_view("\n"));
        return writeOut(textRecord(record));
    }
    return false;
}
