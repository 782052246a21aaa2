// SPDX-License-Identifier: GPL-3.0-or-later
// The artists, albums or comments: a sorted drop-down list in a side panel,
// bound to its field, its file and its add and remove buttons.
#pragma once

#include "remembered_list.h"
#include "side_panel.h"
#include "step_runner.h"

#include <memory>

class EditingSession;
class SortedComboBox;
class SortedListModel;

class RememberedListPanel : public SidePanel {
    Q_OBJECT
public:
    RememberedListPanel(const design::RememberedList& design, DesignLayout& canvasLayout, QPushButton* toggle,
                        QPushButton* add, QPushButton* remove, EditingSession& session, StepRunner run);

    // Where the Tab key stops in the panel.
    SortedComboBox* dropDown() const { return box_; }

    RememberedList& list() { return *list_; }

private:
    SortedListModel* model_;
    SortedComboBox* box_;
    // Last, so that the list's thread stops before the model it fills goes.
    std::unique_ptr<RememberedList> list_;
};
