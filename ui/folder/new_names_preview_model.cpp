// SPDX-License-Identifier: GPL-3.0-or-later
#include "new_names_preview_model.h"

#include "players_hint.h"
#include "rename_problem_text.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

namespace {

// What the name lost on the way, one line each.
QStringList nameNotes(const BuiltFileName& built)
{
    QStringList lines;
    if (built.empty)
        lines << QStringLiteral("Nom vide : « _ » à sa place");
    else if (built.reservedName)
        lines << QStringLiteral("Nom réservé par Windows (CON, NUL, COM1…) : « _ » ajouté");
    const std::size_t replaced = built.replaced.size() - (built.empty || built.reservedName ? 1 : 0);
    if (replaced > 0 && !built.empty)
        lines << (replaced == 1 ? QStringLiteral("1 caractère qu'un nom de fichier ne peut pas contenir remplacé par « _ »")
                                : QStringLiteral("%1 caractères qu'un nom de fichier ne peut pas contenir remplacés par "
                                                 "« _ »")
                                      .arg(replaced));
    if (built.cutBytes > 0)
        lines << (kSystemNameUnits == NameUnits::Utf8Bytes
                      ? QStringLiteral("Nom raccourci à %1 octets").arg(kLongestFileName)
                      : QStringLiteral("Nom raccourci à %1 caractères").arg(kLongestFileName));
    return lines;
}

QString withMarks(const QString& text, const QStringList& marks)
{
    return marks.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, marks.join(QStringLiteral(", ")));
}

} // namespace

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
    const QString name = row.unreadable ? row.oldName : QString::fromStdString(row.built.name);
    const QStringList notes = row.unreadable ? QStringList() : nameNotes(row.built);
    switch (role) {
    case Qt::DisplayRole:
        return name;
    case Qt::DecorationRole: {
        const auto icon = [](QIcon& cached, QStyle::StandardPixmap pixmap) {
            if (cached.isNull())
                cached = QApplication::style()->standardIcon(pixmap);
            return cached;
        };
        if (row.problem)
            return icon(refusedIcon_, QStyle::SP_MessageBoxCritical);
        if (!notes.isEmpty())
            return icon(warningIcon_, QStyle::SP_MessageBoxWarning);
        return {};
    }
    case Qt::ForegroundRole:
        if (row.unchanged)
            return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        return {};
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        QStringList lines;
        if (row.problem)
            lines << QStringLiteral("Refusé : %1").arg(renameProblemText(*row.problem));
        if (row.unreadable)
            lines << QStringLiteral("Fichier illisible : il garde son nom");
        lines << notes;
        if (lines.isEmpty())
            return {};
        const QString hint = lines.join(u'\n');
        return role == Qt::ToolTipRole ? plainTooltip(hint) : hint;
    }
    case Qt::AccessibleTextRole: {
        QStringList marks;
        if (row.problem)
            marks << QStringLiteral("refusé");
        if (row.unchanged)
            marks << QStringLiteral("inchangé");
        if (!notes.isEmpty())
            marks << QStringLiteral("remarque");
        return withMarks(name, marks);
    }
    default:
        return {};
    }
}

QVariant NewNamesPreviewModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const NewNameRow& row = rows_[static_cast<std::size_t>(index.row())];
    if (index.column() == NewNameColumn)
        return newNameData(row, role);
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return row.oldName;
    return {};
}

QVariant NewNamesPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == OldNameColumn ? QStringLiteral("Nom actuel") : QStringLiteral("Nouveau nom");
}
