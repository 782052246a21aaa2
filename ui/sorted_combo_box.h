// SPDX-License-Identifier: GPL-3.0-or-later
// A drop-down list without an edit field whose entries stay sorted as they
// come in. Its model shows the entries of one EntryList, turned into Qt text
// only when a row is painted, so that a list of a million entries costs
// little more than its file and shows at once.
#pragma once

#include "entry_list.h"

#include <QAbstractListModel>
#include <QComboBox>

class SortedListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    const EntryList& entries() const { return entries_; }
    void setEntries(EntryList entries);
    int add(std::string_view entry); // after the entries equal to it
    void removeAt(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    EntryList entries_;
};

class SortedComboBox : public QComboBox {
    Q_OBJECT
public:
    SortedComboBox(int rowHeight, QWidget* parent);

    const EntryList& entries() const { return model_->entries(); }
    void setEntries(EntryList entries); // nothing selected afterwards
    void addEntry(std::string_view entry);
    void removeEntry(int row);
    std::string entryAt(int row) const; // empty for -1

private:
    SortedListModel* model_;
};
