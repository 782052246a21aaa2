// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_file_error.h"

ListFileError::ListFileError(Failure failure, std::string path)
    : std::runtime_error("list file error " + std::to_string(static_cast<int>(failure)) + ": " + path),
      failure_(failure), path_(std::move(path))
{
}
