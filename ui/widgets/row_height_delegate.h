// SPDX-License-Identifier: GPL-3.0-or-later
// Gives every row of a list the same height, as list controls with a fixed
// item height draw them; it also spares the view from measuring each row.
#pragma once

#include <QStyledItemDelegate>

class RowHeightDelegate : public QStyledItemDelegate {
public:
    RowHeightDelegate(int height, QObject* parent);
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int height_;
};
