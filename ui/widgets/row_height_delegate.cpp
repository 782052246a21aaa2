// SPDX-License-Identifier: GPL-3.0-or-later
#include "row_height_delegate.h"

RowHeightDelegate::RowHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

QSize RowHeightDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
}
