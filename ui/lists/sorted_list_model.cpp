// SPDX-License-Identifier: GPL-3.0-or-later
#include "sorted_list_model.h"

#include "qt_text.h"

#include <stdexcept>

SortedListModel::SortedListModel(const CodePage& page, QObject* parent) : QAbstractListModel(parent), entries_(page) {}

void SortedListModel::setEntries(EntryList entries)
{
    // Entries in another page would be shown and sorted as they are not.
    if (entries.codePage() != entries_.codePage())
        throw std::invalid_argument("entries in another code page");
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

int SortedListModel::add(std::string_view entry)
{
    const auto row = static_cast<int>(entries_.rowFor(entry));
    beginInsertRows({}, row, row);
    entries_.add(entry);
    endInsertRows();
    return row;
}

void SortedListModel::removeAt(int row)
{
    beginRemoveRows({}, row, row);
    entries_.removeAt(static_cast<std::size_t>(row));
    endRemoveRows();
}

int SortedListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant SortedListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::AccessibleTextRole))
        return {};
    // The page's characters are one byte and one UTF-16 unit each, so the
    // cut is made before the conversion, which a long entry would slow.
    const std::string_view entry = entries_[static_cast<std::size_t>(index.row())];
    constexpr auto shown = static_cast<std::size_t>(kShownLength);
    if (entry.size() <= shown)
        return fromCodePage(entry, entries_.codePage());
    return fromCodePage(entry.substr(0, shown - 1), entries_.codePage()) + u'…';
}
