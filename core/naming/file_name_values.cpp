// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_name_values.h"

FileNameValues fileNameValues(const TagTexts& texts, std::string_view track, const CodePage& page)
{
    FileNameValues values;
    for (const TagField field : kAllTagFields)
        values[static_cast<std::size_t>(field)] = utf16ToUtf8(page.toUtf16(texts[field]));
    values[static_cast<std::size_t>(CellField::Track)] = utf16ToUtf8(page.toUtf16(track));
    return values;
}

FileNameValues fileNameValues(const FolderEdits& edits, std::size_t row)
{
    TagTexts texts;
    for (const TagField field : kAllTagFields)
        texts[field] = edits.shown(row, static_cast<CellField>(field));
    return fileNameValues(texts, edits.shown(row, CellField::Track), edits.codePage());
}
