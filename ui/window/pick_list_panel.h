// SPDX-License-Identifier: GPL-3.0-or-later
// The years or the genres to pick from: a list in a side panel whose pick
// fills its field.
#pragma once

#include "side_panel.h"
#include "step_runner.h"

class EditingSession;
class ListBox;

class PickListPanel : public SidePanel {
    Q_OBJECT
public:
    PickListPanel(const design::PickList& design, DesignLayout& canvasLayout, QPushButton* toggle,
                  const QStringList& entries, EditingSession& session, StepRunner run);

    // Where the Tab key stops in the panel.
    ListBox* listBox() const { return list_; }

private:
    void pick();

    const design::PickList& design_;
    EditingSession& session_;
    ListBox* list_;
};
