// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_cell_delegate.h"

#include "cell_input.h"
#include "folder_table_model.h"
#include "tag_edit.h"
#include "tag_fields.h"

FolderCellDelegate::FolderCellDelegate(CodePage page, QObject* parent) : QStyledItemDelegate(parent), page_(page) {}

QWidget* FolderCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const std::optional<CellField> field = FolderTableModel::fieldOf(index.column());
    if (!field)
        return nullptr;
    // The limit is the row's: the comment's depends on its track.
    const int limit = index.data(FolderTableModel::kLimitRole).toInt();
    auto* edit = new TagEdit(limit, cellInput(*field, kCommentWidth).digitsOnly, page_, parent);
    edit->setFrame(false);
    edit->setAccessibleName(index.model()->headerData(index.column(), Qt::Horizontal).toString());
    editor_ = edit;
    cut_ = false;
    connect(edit, &TagEdit::insertionCut, this, [this, edit] {
        if (editor_ == edit)
            cut_ = true;
    });
    return edit;
}

// The reader's second pass changes rows as the user types: what they typed stays.
void FolderCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* edit = static_cast<TagEdit*>(editor);
    if (!edit->isModified())
        edit->setTextFromProgram(index.data(Qt::EditRole).toString());
}

void FolderCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* edit = static_cast<TagEdit*>(editor);
    if (!edit->isModified())
        return;
    model->setData(index, QVariant::fromValue(TypedCell{edit->text(), editor_ == edit && cut_}), Qt::EditRole);
}
