// SPDX-License-Identifier: GPL-3.0-or-later
#include "sorted_combo_box.h"

#include "row_height_delegate.h"
#include "sorted_list_model.h"

#include <QListView>

SortedComboBox::SortedComboBox(int rowHeight, QWidget* parent)
    : QComboBox(parent), model_(new SortedListModel(this))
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

// A list control that loses its selected entry selects nothing.
void SortedComboBox::removeEntry(int row)
{
    const bool wasCurrent = row == currentIndex();
    model_->removeAt(row);
    if (wasCurrent)
        setCurrentIndex(-1);
}

std::string SortedComboBox::entryAt(int row) const
{
    return row < 0 ? std::string() : std::string(model_->entries()[static_cast<std::size_t>(row)]);
}
