// SPDX-License-Identifier: GPL-3.0-or-later
// The preview of "Nom d'après les tags…": each file's name and its new one,
// marked where a character was replaced or the name cut, and the problems
// that keep the renames from going on their rows.
#pragma once

#include "names_from_tags.h"
#include "preview_marks.h"

#include <QAbstractTableModel>

#include <vector>

class NewNamesPreviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { OldNameColumn, NewNameColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void show(std::vector<NewNameRow> rows);
    const std::vector<NewNameRow>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant newNameData(const NewNameRow& row, int role) const;

    std::vector<NewNameRow> rows_;
    PreviewMarks marks_;
};
