// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_name_values.h"

FileNameValues fileNameValues(const FolderEdits& edits, std::size_t row)
{
    FileNameValues values;
    for (std::size_t i = 0; i < kId3v2TextCount; ++i)
        values[i] = utf16ToUtf8(edits.codePage().toUtf16(edits.shown(row, static_cast<CellField>(i))));
    return values;
}
