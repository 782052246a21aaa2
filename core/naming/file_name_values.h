// SPDX-License-Identifier: GPL-3.0-or-later
// A file's values for the names from tags: each of the table's columns as
// shown, unsaved changes included, read in the code page and made UTF-8,
// never the tag's raw bytes.
#pragma once

#include "cell_rules.h"
#include "folder_edits.h"

#include <array>
#include <cstddef>
#include <string>

using FileNameValues = std::array<std::string, kId3v2TextCount>;

FileNameValues fileNameValues(const FolderEdits& edits, std::size_t row);
