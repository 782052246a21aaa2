// SPDX-License-Identifier: GPL-3.0-or-later
// A drop-down list without an edit field whose entries stay sorted as they
// come in. Entries are cp1252 bytes, shown as Qt text only when painted, so a
// list of many thousands costs little memory and loads in one step.
#pragma once

#include "list_file_format.h"

#include <QAbstractListModel>
#include <QComboBox>

class SortedListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    const Entries& entries() const { return entries_; }
    void setEntries(Entries entries);    // sorts once
    void add(const std::string& entry);  // after the entries equal to it
    void removeAt(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    Entries entries_;
};

class SortedComboBox : public QComboBox {
    Q_OBJECT
public:
    SortedComboBox(int rowHeight, QWidget* parent);

    const Entries& entries() const { return model_->entries(); }
    void setEntries(Entries entries);    // nothing selected afterwards
    void addEntry(const std::string& entry);
    void removeEntry(int row);
    std::string entryAt(int row) const;  // empty for -1

private:
    SortedListModel* model_;
};
