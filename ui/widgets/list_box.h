// SPDX-License-Identifier: GPL-3.0-or-later
// A list box as the year and genre lists need it: clicked() fires when the
// user selects an item, with the mouse or the keyboard, and on a press of an
// item; taking the keyboard focus selects nothing.
#pragma once

#include <QListWidget>

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent);

    // The selected item's row; -1 when none is selected.
    int itemIndex() const;

signals:
    void clicked();

protected:
    void focusInEvent(QFocusEvent* event) override;
};
