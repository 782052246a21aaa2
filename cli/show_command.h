// SPDX-License-Identifier: GPL-3.0-or-later
// show: each file's record on standard output, one file at a time, so that
// thousands of files take no more memory than one; a file that cannot be
// read is said on standard error and the next goes on.
#pragma once

#include "cli_command_line.h"
#include "code_page.h"
#include "file_arguments.h"
#include "file_record.h"

#include <QString>

#include <string>

class ShowCommand {
public:
    ShowCommand(ShowFormat format, CodePage page) : format_(format), page_(page) {}

    // True when every file was shown.
    bool run(const FileArguments& files);

private:
    bool show(const std::string& path, const QString& problem);
    bool write(const FileRecord& record);

    ShowFormat format_;
    CodePage page_;
    bool firstText_ = true;
    std::string line_; // one record's, its room kept from file to file
};
