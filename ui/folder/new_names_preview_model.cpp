// SPDX-License-Identifier: GPL-3.0-or-later
#include "new_names_preview_model.h"

#include "file_name_notes_text.h"
#include "rename_problem_text.h"

// Shows each file's current name beside its new one. show() takes the rows already built and
// marked with their problems; data() answers plainly for the old name and sends the new one to
// newNameData(), which turns the row's state into a CellMarks for marks_ to draw. The model
// computes no names itself.
void NewNamesPreviewModel::show(std::vector<NewNameRow> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int NewNamesPreviewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int NewNamesPreviewModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant NewNamesPreviewModel::newNameData(const NewNameRow& row, int role) const
{
    CellMarks marks;
    // Covers unreadable files too, since newName() sets unchanged for them; they get the
    // "inchangé" word below along with their own hint.
    marks.greyed = row.unchanged;
    if (row.problem) {
        marks.refused = true;
        marks.hint << QStringLiteral("Refusé : %1").arg(renameProblemText(*row.problem));
        marks.words << QStringLiteral("refusé");
    }
    if (row.unreadable)
        marks.hint << QStringLiteral("Fichier illisible : il garde son nom");
    if (row.unchanged)
        marks.words << QStringLiteral("inchangé");
    // An unreadable file shows its old name, so remarks about the name built for it would describe
    // a text that is not on screen.
    if (const QStringList notes = row.unreadable ? QStringList() : builtNameNotes(row.built); !notes.isEmpty()) {
        marks.noted = true;
        marks.hint << notes;
        marks.words << QStringLiteral("remarque");
    }
    // fromStdString() reads the built name as UTF-8.
    return marks_.data(row.unreadable ? row.oldName : QString::fromStdString(row.built.name), marks, role);
}

QVariant NewNamesPreviewModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const NewNameRow& row = rows_[static_cast<std::size_t>(index.row())];
    if (index.column() == NewNameColumn)
        return newNameData(row, role);
    // The old name never carries a mark, so it needs no icon, colour or hint: the text alone
    // answers both roles.
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return row.oldName;
    return {};
}

QVariant NewNamesPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row numbers and the other roles are left to Qt's default header.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == OldNameColumn ? QStringLiteral("Nom actuel") : QStringLiteral("Nouveau nom");
}
