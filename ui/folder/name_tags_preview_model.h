// SPDX-License-Identifier: GPL-3.0-or-later
// The preview of "Tags d'après le nom…": each file's name, then what each of
// the pattern's fields would become, with the folder table's marks of a
// replaced or cut character, a refused cell, a name that does not match and
// one that splits in more than one way.
#pragma once

#include "code_page.h"
#include "preview_marks.h"
#include "tags_from_names.h"

#include <QAbstractTableModel>

#include <vector>

class NameTagsPreviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit NameTagsPreviewModel(CodePage page, QObject* parent = nullptr);

    // fields: the columns after the file's name.
    void show(std::vector<NameTagsRow> rows, std::vector<CellField> fields);
    const std::vector<NameTagsRow>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant nameData(const NameTagsRow& row, int role) const;
    QString shownText(const NameTagsCell& cell) const;
    QVariant cellData(const NameTagsCell& cell, int role) const;

    const CodePage page_;
    std::vector<NameTagsRow> rows_;
    std::vector<CellField> fields_;
    PreviewMarks marks_;
};

