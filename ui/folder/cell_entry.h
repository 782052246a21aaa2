// SPDX-License-Identifier: GPL-3.0-or-later
// A text on its way into a cell of the folder's table: the bytes the field
// holds in the code page, the text itself for the ID3v2 tag, and what it
// lost on the way (a cut, characters the page lacks), which the cell's mark
// tells. Typed into a cell, or put in whole as a paste into the empty cell.
#pragma once

#include "code_page.h"
#include "id3v2_fill.h"

#include <QString>

#include <string>

struct CellEntry {
    // The text the cell takes: what was typed, or the start of a pasted
    // text that fits.
    QString text;
    bool cut = false;
    std::string bytes;
    std::string utf8;
    FillNote note;
};

// As the cell's editor hands it over; cut: the editor cut it to limit.
CellEntry typedCellEntry(const QString& text, bool cut, int limit, const CodePage& page);
// Its first line, composed, and as much of it as fits limit bytes of page.
CellEntry pastedCellEntry(const QString& text, int limit, const CodePage& page);
