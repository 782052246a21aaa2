// SPDX-License-Identifier: GPL-3.0-or-later
#include "cell_entry.h"

#include "insertion_validator.h"
#include "single_line.h"

CellEntry typedCellEntry(const QString& text, bool cut, int limit, const CodePage& page)
{
    CellEntry entry;
    entry.text = text;
    entry.cut = cut;
    const std::u16string typed = text.normalized(QString::NormalizationForm_C).toStdU16String();
    entry.bytes = writtenInPage(typed, page);
    entry.utf8 = utf16ToUtf8(typed);
    entry.note.cutTo = cut ? static_cast<std::size_t>(limit) : 0;
    entry.note.replaced = replacedCharacters(typed, page);
    return entry;
}

CellEntry pastedCellEntry(const QString& text, int limit, const CodePage& page)
{
    const InsertionValidator::Fitting fitting = InsertionValidator::fit({}, text, {}, limit, page);
    CellEntry entry = typedCellEntry(fitting.kept, fitting.kept.size() < fitting.line.size(), limit, page);
    const std::u16string_view whole(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
    entry.note.linesDropped = firstLineEnd(whole) < whole.size();
    return entry;
}
