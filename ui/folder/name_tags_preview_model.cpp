// SPDX-License-Identifier: GPL-3.0-or-later
#include "name_tags_preview_model.h"

#include "cell_refusal_text.h"
#include "fill_note_text.h"
#include "folder_table_model.h"
#include "players_hint.h"
#include "qt_text.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

namespace {

const QIcon& styleIcon(QIcon& cached, QStyle::StandardPixmap pixmap)
{
    if (cached.isNull())
        cached = QApplication::style()->standardIcon(pixmap);
    return cached;
}

QString withMarks(const QString& text, const QStringList& marks)
{
    return marks.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, marks.join(QStringLiteral(", ")));
}

} // namespace

QString ambiguousNameText()
{
    return QStringLiteral("Ce nom se découpe de plusieurs façons : chaque code a pris le texte le plus court qui "
                          "laisse la suite correspondre, le dernier ce qui restait");
}

NameTagsPreviewModel::NameTagsPreviewModel(CodePage page, QObject* parent) : QAbstractTableModel(parent), page_(page)
{
}

void NameTagsPreviewModel::show(std::vector<NameTagsRow> rows, std::vector<CellField> fields)
{
    beginResetModel();
    rows_ = std::move(rows);
    fields_ = std::move(fields);
    endResetModel();
}

int NameTagsPreviewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int NameTagsPreviewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1 + static_cast<int>(fields_.size());
}

QVariant NameTagsPreviewModel::nameData(const NameTagsRow& row, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return row.name;
    case Qt::DecorationRole:
        if (!row.matches)
            return styleIcon(warningIcon_, QStyle::SP_MessageBoxWarning);
        if (row.ambiguous)
            return styleIcon(informationIcon_, QStyle::SP_MessageBoxInformation);
        return {};
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        QString hint;
        if (!row.matches)
            hint = QStringLiteral("Ce nom ne correspond pas au modèle : ses tags restent tels quels");
        else if (row.ambiguous)
            hint = ambiguousNameText();
        if (hint.isEmpty())
            return {};
        return role == Qt::ToolTipRole ? plainTooltip(hint) : hint;
    }
    case Qt::AccessibleTextRole:
        return withMarks(row.name, !row.matches  ? QStringList{QStringLiteral("ne correspond pas")}
                                   : row.ambiguous ? QStringList{QStringLiteral("découpage ambigu")}
                                                   : QStringList{});
    default:
        return {};
    }
}

// As the table would show it: in the page, for what the page could not hold.
QString NameTagsPreviewModel::shownText(const NameTagsCell& cell) const
{
    return cell.refusal ? cell.entry.text : fromCodePage(cell.entry.bytes, page_);
}

QVariant NameTagsPreviewModel::cellData(const NameTagsCell& cell, int role) const
{
    const bool noted = !cell.entry.note.isEmpty();
    switch (role) {
    case Qt::DisplayRole:
        return shownText(cell);
    case Qt::DecorationRole:
        if (cell.refusal)
            return styleIcon(refusedIcon_, QStyle::SP_MessageBoxCritical);
        if (noted)
            return styleIcon(warningIcon_, QStyle::SP_MessageBoxWarning);
        return {};
    case Qt::ForegroundRole:
        // Left as it is: shown as a text that will not be.
        if (cell.refusal)
            return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        return {};
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        QStringList lines;
        if (cell.refusal)
            lines << QStringLiteral("Refusé (%1) : la cellule reste telle quelle")
                         .arg(cellRefusalText(*cell.refusal, cell.field));
        if (noted)
            lines << fillNoteText(cell.entry.note, cell.field, page_);
        if (lines.isEmpty())
            return {};
        const QString hint = lines.join(u'\n');
        return role == Qt::ToolTipRole ? plainTooltip(hint) : hint;
    }
    case Qt::AccessibleTextRole: {
        QStringList marks;
        if (cell.refusal)
            marks << QStringLiteral("refusé");
        if (noted)
            marks << QStringLiteral("remarque");
        return withMarks(shownText(cell), marks);
    }
    default:
        return {};
    }
}

QVariant NameTagsPreviewModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const NameTagsRow& row = rows_[static_cast<std::size_t>(index.row())];
    if (index.column() == 0)
        return nameData(row, role);
    if (!row.matches) {
        // Said once, in the first field's column.
        if (index.column() == 1 && (role == Qt::DisplayRole || role == Qt::AccessibleTextRole))
            return QStringLiteral("ne correspond pas");
        if (role == Qt::ForegroundRole)
            return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        return {};
    }
    const CellField field = fields_[static_cast<std::size_t>(index.column() - 1)];
    for (const NameTagsCell& cell : row.cells)
        if (cell.field == field)
            return cellData(cell, role);
    return {};
}

QVariant NameTagsPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const int column = section == 0 ? int(FolderTableModel::FileColumn)
                                    : FolderTableModel::columnOf(fields_[static_cast<std::size_t>(section - 1)]);
    return FolderTableModel::caption(column);
}
