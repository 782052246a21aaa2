// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_box.h"

#include <QSignalBlocker>

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, &ListBox::clicked);
    connect(this, &QListWidget::pressed, this, &ListBox::clicked);
}

int ListBox::itemIndex() const
{
    const QModelIndexList selected = selectedIndexes();
    return selected.isEmpty() ? -1 : selected.constFirst().row();
}

// Qt makes the first row current when a list without one takes the focus;
// the arrow keys start from the top all the same.
void ListBox::focusInEvent(QFocusEvent* event)
{
    const bool hadCurrent = currentIndex().isValid();
    QListWidget::focusInEvent(event);
    if (!hadCurrent && currentIndex().isValid()) {
        const QSignalBlocker quiet(selectionModel());
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    }
}
