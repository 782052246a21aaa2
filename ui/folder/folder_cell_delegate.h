// SPDX-License-Identifier: GPL-3.0-or-later
// Edits a cell of the folder's table in place under the main window's field
// rules: a TagEdit bound to the cell's limit in bytes of the code page in
// force, digits only for the year, track and genre. What the user typed,
// and whether the edit box cut it, goes to the model as a TypedCell.
#pragma once

#include "code_page.h"

#include <QPointer>
#include <QStyledItemDelegate>

class TagEdit;

class FolderCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    FolderCellDelegate(CodePage page, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    const CodePage page_;
    // The one editor open, and whether it cut what the user inserted.
    mutable QPointer<TagEdit> editor_;
    mutable bool cut_ = false;
};
