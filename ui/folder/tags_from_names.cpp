// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags_from_names.h"

#include "cell_input.h"
#include "file_name_match.h"
#include "folder_table_model.h"
#include "path_parts.h"
#include "pattern_file_name.h"
#include "qt_text.h"
#include "tag_fields.h"

#include <algorithm>

namespace {

// The comment's width once the row's track is the one the name gives.
std::size_t commentWidthAfter(const FolderEdits& edits, std::size_t row, const std::vector<NameTagsCell>& cells)
{
    // An accepted track from the name decides: if it comes out empty the comment has its full
    // width, otherwise the narrower one. A refused track leaves the row's own as it is, so the
    // row's present width holds, as it does when the pattern has no track.
    for (const NameTagsCell& cell : cells)
        if (cell.field == CellField::Track && !cell.refusal)
            return normalCellText(CellField::Track, cell.entry.bytes).empty() ? kCommentWidth : kCommentWidthWithTrack;
    return edits.commentWidth(row);
}

} // namespace

std::vector<CellField> patternFields(const FileNamePattern& pattern)
{
    std::vector<CellField> fields;
    // A part without a code is literal text; a code used twice gives one field.
    for (const PatternPart& part : pattern.parts())
        if (part.code && std::find(fields.begin(), fields.end(), *part.code) == fields.end())
            fields.push_back(*part.code);
    // The order matters beyond display: tagsFromName() fills the cells in it, and
    // commentWidthAfter() sees only those already filled, so the track has to come before the
    // comment.
    std::sort(fields.begin(), fields.end(), [](CellField a, CellField b) {
        return FolderTableModel::columnOf(a) < FolderTableModel::columnOf(b);
    });
    return fields;
}

NameTagsRow tagsFromName(const FolderEdits& edits, std::size_t row, const FileNamePattern& pattern)
{
    NameTagsRow shown;
    shown.row = row;
    shown.name = fromNativePath(fileNamePart(edits.row(row).path));
    // The pattern is matched against the stem, while the row shows the whole name. Without a match
    // the row goes back with no cells.
    const std::optional<FileNameMatch> match = matchFileName(pattern, patternStem(edits.row(row).path));
    if (!match)
        return shown;
    shown.matches = true;
    shown.ambiguous = match->ambiguous;
    const bool unreadable = edits.row(row).error.has_value();
    for (const CellField field : patternFields(pattern)) {
        // shown.cells holds the fields handled so far, the track among them if the pattern has
        // one.
        const std::size_t width =
            field == CellField::Comment ? commentWidthAfter(edits, row, shown.cells) : kCommentWidth;
        NameTagsCell cell;
        cell.field = field;
        // A field the match gives no value for becomes an empty entry.
        cell.entry = pastedCellEntry(QString::fromStdString((*match)[field].value_or(std::string())),
                                     cellInput(field, width).limit, edits.codePage());
        // Being unreadable comes before the cell's own rules. The entry is built all the same, so
        // the preview can show the text that is refused.
        if (unreadable)
            cell.refusal = CellRefusal::UnreadableFile;
        else
            cell.refusal = cellRefusal(field, cell.entry.bytes, width);
        shown.cells.push_back(std::move(cell));
    }
    return shown;
}
