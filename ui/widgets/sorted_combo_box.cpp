// SPDX-License-Identifier: GPL-3.0-or-later
#include "sorted_combo_box.h"

#include "row_height_delegate.h"

#include <QListView>

#include <algorithm>

SortedComboBox::SortedComboBox(int rowHeight, QAbstractItemModel* model, QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    setMaxVisibleItems(8);
    // Sizing to the contents would walk every entry before the first paint.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* view = new QListView(this);
    view->setUniformItemSizes(true);
    setView(view);
    setItemDelegate(new RowHeightDelegate(rowHeight, this));
    setModel(model);
    setCurrentIndex(-1);

    // Connected after QComboBox's own handlers, whose choices these undo.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        keyboardAnchor_ = QPersistentModelIndex();
        setCurrentIndex(-1);
    });
    // Qt selects the first entry put into an empty list; a list control
    // leaves the selection as it was.
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this] { noneSelectedBefore_ = currentIndex() < 0; });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] {
        if (noneSelectedBefore_)
            setCurrentIndex(-1);
    });
    // A list control that loses its selected entry selects nothing, and its
    // keys go on from where that entry stood.
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                removingSelected_ = currentIndex() >= first && currentIndex() <= last;
            });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int) {
        if (!removingSelected_)
            return;
        setCurrentIndex(-1);
        keyboardAnchor_ = this->model()->index(std::min(first, count() - 1), 0);
    });
}

// Qt's list view moves any key to the first entry when it has no current
// one: End would pick the first entry.
void SortedComboBox::showPopup()
{
    QComboBox::showPopup();
    if (currentIndex() < 0 && keyboardAnchor_.isValid())
        view()->selectionModel()->setCurrentIndex(keyboardAnchor_, QItemSelectionModel::NoUpdate);
}

void SortedComboBox::setLoading(bool loading)
{
    const int current = currentIndex();
    setPlaceholderText(loading ? QStringLiteral("Chargement…") : QString());
    // Qt selects the first entry as the placeholder goes; a list control
    // keeps its selection.
    setCurrentIndex(current);
}
