// SPDX-License-Identifier: GPL-3.0-or-later
// The three forms of show's output, one record per file: text for people,
// TSV and JSON lines for scripts. A file name that is not UTF-8 shows with
// "�" for its bytes, and is also given as its bytes in hexadecimal.
#pragma once

#include "file_record.h"

#include <string>

// Before the first record: the TSV's line of column names, else nothing.
std::string tsvHeader();
// Into line, whose room then serves the next record.
void tsvRecordInto(std::string& line, const FileRecord& record);
std::string jsonRecord(const FileRecord& record);
std::string textRecord(const FileRecord& record);
