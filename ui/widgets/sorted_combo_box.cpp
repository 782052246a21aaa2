// SPDX-License-Identifier: GPL-3.0-or-later
#include "sorted_combo_box.h"

#include "row_height_delegate.h"
#include "sorted_list_model.h"

#include <QListView>

#include <algorithm>

SortedComboBox::SortedComboBox(int rowHeight, const CodePage& page, QWidget* parent)
    : QComboBox(parent), model_(new SortedListModel(page, this))
{
    setEditable(false);
    setMaxVisibleItems(8);
    // Sizing to the contents would walk every entry before the first paint.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* view = new QListView(this);
    view->setUniformItemSizes(true);
    setView(view);
    setItemDelegate(new RowHeightDelegate(rowHeight, this));
    setModel(model_);
}

void SortedComboBox::setEntries(EntryList entries)
{
    keyboardAnchor_ = QPersistentModelIndex();
    model_->setEntries(std::move(entries));
    setCurrentIndex(-1);
}

// Qt selects the first entry put into an empty list; a list control leaves
// the selection as it was.
void SortedComboBox::addEntry(std::string_view entry)
{
    const bool noneSelected = currentIndex() < 0;
    model_->add(entry);
    if (noneSelected)
        setCurrentIndex(-1);
}

// A list control that loses its selected entry selects nothing, and its
// keys go on from where that entry stood.
void SortedComboBox::removeEntry(int row)
{
    const bool wasCurrent = row == currentIndex();
    model_->removeAt(row);
    if (wasCurrent) {
        setCurrentIndex(-1);
        keyboardAnchor_ = model_->index(std::min(row, count() - 1), 0);
    }
}

// Qt's list view moves any key to the first entry when it has no current
// one: End would pick the first entry.
void SortedComboBox::showPopup()
{
    QComboBox::showPopup();
    if (currentIndex() < 0 && keyboardAnchor_.isValid())
        view()->selectionModel()->setCurrentIndex(keyboardAnchor_, QItemSelectionModel::NoUpdate);
}

std::string SortedComboBox::entryAt(int row) const
{
    return row < 0 ? std::string() : std::string(model_->entries()[static_cast<std::size_t>(row)]);
}
