// SPDX-License-Identifier: GPL-3.0-or-later
#include "name_tags_preview_model.h"

#include "cell_refusal_text.h"
#include "file_name_notes_text.h"
#include "fill_note_text.h"
#include "folder_table_model.h"
#include "qt_text.h"

// Presents the rows worked out from the files' names as a read-only table: column 0 is the name,
// and column n is fields_[n - 1]. show() replaces rows and fields together. data() then sends
// column 0 to nameData() and the others to cellData(); both collect a CellMarks and let marks_
// answer for the role. The code page is fixed at construction, and cells are decoded with it.
NameTagsPreviewModel::NameTagsPreviewModel(CodePage page, QObject* parent) : QAbstractTableModel(parent), page_(page)
{
}

void NameTagsPreviewModel::show(std::vector<NameTagsRow> rows, std::vector<CellField> fields)
{
    // Both vectors change within one reset: columnCount() follows fields_ and data() indexes both,
    // so a view must not see the new rows with the old columns.
    beginResetModel();
    rows_ = std::move(rows);
    fields_ = std::move(fields);
    endResetModel();
}

int NameTagsPreviewModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invalid root index has rows, as Qt's views expect.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int NameTagsPreviewModel::columnCount(const QModelIndex& parent) const
{
    // The 1 is the name's column, so it stays even when show() is given no fields.
    return parent.isValid() ? 0 : 1 + static_cast<int>(fields_.size());
}

QVariant NameTagsPreviewModel::nameData(const NameTagsRow& row, int role) const
{
    CellMarks marks;
    // Ambiguity is looked at only for a name that matches, so a row gets at most one of these two
    // marks.
    if (!row.matches) {
        marks.noted = true;
        marks.hint << QStringLiteral("Ce nom ne correspond pas au modèle : ses tags restent tels quels");
        marks.words << QStringLiteral("ne correspond pas");
    } else if (row.ambiguous) {
        marks.told = true;
        marks.hint << ambiguousNameText();
        marks.words << QStringLiteral("découpage ambigu");
    }
    return marks_.data(row.name, marks, role);
}

// As the table would show it: in the page, for what the page could not hold.
QString NameTagsPreviewModel::shownText(const NameTagsCell& cell) const
{
    return cell.refusal ? cell.entry.text : fromCodePage(cell.entry.bytes, page_);
}

QVariant NameTagsPreviewModel::cellData(const NameTagsCell& cell, int role) const
{
    CellMarks marks;
    if (cell.refusal) {
        // Left as it is: shown as a text that will not be.
        marks.refused = marks.greyed = true;
        marks.hint << QStringLiteral("Refusé (%1) : la cellule reste telle quelle")
                          .arg(cellRefusalText(*cell.refusal, cell.field));
        marks.words << QStringLiteral("refusé");
    }
    // Not an else: a refused cell can carry a note too. Both hints are then shown, but the icon is
    // the refusal's, which PreviewMarks tests first.
    if (!cell.entry.note.isEmpty()) {
        marks.noted = true;
        marks.hint << fillNoteText(cell.entry.note, cell.field, page_);
        marks.words << QStringLiteral("remarque");
    }
    return marks_.data(shownText(cell), marks, role);
}

QVariant NameTagsPreviewModel::data(const QModelIndex& index, int role) const
{
    // Also rejects an index out of range or of another model, which keeps the subscripts below
    // within rows_ and fields_.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const NameTagsRow& row = rows_[static_cast<std::size_t>(index.row())];
    if (index.column() == 0)
        return nameData(row, role);
    if (!row.matches) {
        // Said once, in the first field's column.
        CellMarks greyed;
        // The row's other columns get an empty text, greyed as well.
        greyed.greyed = true;
        return marks_.data(index.column() == 1 ? QStringLiteral("ne correspond pas") : QString(), greyed, role);
    }
    const CellField field = fields_[static_cast<std::size_t>(index.column() - 1)];
    // Found by its field and not by its position, so the cells need not line up with fields_; a
    // field without a cell shows nothing.
    for (const NameTagsCell& cell : row.cells)
        if (cell.field == field)
            return cellData(cell, role);
    return {};
}

QVariant NameTagsPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    // The captions are the folder table's own, so both tables name a column alike. Section 1 is
    // fields_[0].
    const int column = section == 0 ? int(FolderTableModel::FileColumn)
                                    : FolderTableModel::columnOf(fields_[static_cast<std::size_t>(section - 1)]);
    return FolderTableModel::caption(column);
}
