// SPDX-License-Identifier: GPL-3.0-or-later
// A file's values for the names from tags: each field read in the code page
// and made UTF-8, never the tag's raw bytes.
#pragma once

#include "cell_rules.h"
#include "folder_edits.h"
#include "tag_fields.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

using FileNameValues = std::array<std::string, kId3v2TextCount>;

// texts in page; track: its digits, empty for none.
FileNameValues fileNameValues(const TagTexts& texts, std::string_view track, const CodePage& page);
// Each of the table's columns as shown, unsaved changes included.
FileNameValues fileNameValues(const FolderEdits& edits, std::size_t row);
