// SPDX-License-Identifier: GPL-3.0-or-later
// A drop-down list without an edit field whose entries stay sorted as they
// come in, shown from a SortedListModel.
#pragma once

#include "sorted_list_model.h"

#include <QComboBox>
#include <QPersistentModelIndex>

class SortedComboBox : public QComboBox {
    Q_OBJECT
public:
    // Empty, in page.
    SortedComboBox(int rowHeight, const CodePage& page, QWidget* parent);

    const EntryList& entries() const { return model_->entries(); }
    void setEntries(EntryList entries); // in the box's page; nothing selected afterwards
    void addEntry(std::string_view entry);
    void removeEntry(int row);
    std::string entryAt(int row) const; // empty for -1

    void showPopup() override;

private:
    SortedListModel* model_;
    // Where the keys of the open list start when no entry is selected: the
    // place of the selected entry last removed.
    QPersistentModelIndex keyboardAnchor_;
};
