// SPDX-License-Identifier: GPL-3.0-or-later
// The entries of one EntryList as a list model, turned into Qt text from
// their page only when a row is painted, so that a list of a million entries
// costs little more than its file and shows at once.
#pragma once

#include "entry_list.h"

#include <QAbstractListModel>

class SortedListModel : public QAbstractListModel {
public:
    // The most characters a row shows, "…" included: far more than a line
    // of the drop-down holds on any screen, and little enough that laying a
    // row out, eliding it or telling it to a screen reader takes no time.
    // The entry itself stays whole.
    static constexpr int kShownLength = 300;

    // Empty, in page.
    SortedListModel(const CodePage& page, QObject* parent);

    const EntryList& entries() const { return entries_; }
    // In the model's page.
    void setEntries(EntryList entries);
    int add(std::string_view entry); // after the entries equal to it
    void removeAt(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    EntryList entries_;
};
