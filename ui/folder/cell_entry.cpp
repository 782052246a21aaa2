// SPDX-License-Identifier: GPL-3.0-or-later
#include "cell_entry.h"

#include "single_line.h"
#include "typed_text.h"
#include "whole_character_fit.h"

CellEntry typedCellEntry(const QString& text, bool cut, int limit, const CodePage& page)
{
    CellEntry entry;
    entry.text = text;
    entry.cut = cut;
    TypedText typed = typedInPage(text, page);
    entry.bytes = std::move(typed.bytes);
    entry.utf8 = utf16ToUtf8(typed.composed);
    entry.note.cutTo = cut ? static_cast<std::size_t>(limit) : 0;
    entry.note.replaced = std::move(typed.replaced);
    return entry;
}

CellEntry pastedCellEntry(const QString& text, int limit, const CodePage& page)
{
    const WholeCharacterFit fitting = fitWholeCharacters({}, text, {}, limit, page);
    CellEntry entry = typedCellEntry(fitting.kept, fitting.kept.size() < fitting.line.size(), limit, page);
    const std::u16string_view whole(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
    entry.note.linesDropped = firstLineEnd(whole) < whole.size();
    return entry;
}
