// SPDX-License-Identifier: GPL-3.0-or-later
// A drop-down list without an edit field that shows a list model and selects
// as a list control does: an entry coming in or the list being refilled
// leaves the selection as it was or empty, and the selected entry's removal
// selects nothing.
#pragma once

#include <QComboBox>
#include <QPersistentModelIndex>

class SortedComboBox : public QComboBox {
    Q_OBJECT
public:
    SortedComboBox(int rowHeight, QAbstractItemModel* model, QWidget* parent);

    void showPopup() override;
    // Says, while the list is empty, that its entries are on their way.
    void setLoading(bool loading);

private:
    bool noneSelectedBefore_ = true;
    bool removingSelected_ = false;
    // Where the keys of the open list start when no entry is selected: the
    // place of the selected entry last removed.
    QPersistentModelIndex keyboardAnchor_;
};
