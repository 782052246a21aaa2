// SPDX-License-Identifier: GPL-3.0-or-later
// The artists, albums or comments: a sorted drop-down list in a side panel,
// bound to its field, its file and its add and remove buttons.
#pragma once

#include "remembered_list.h"
#include "side_panel.h"
#include "step_runner.h"

#include <memory>

class EditingSession;

class RememberedListPanel : public SidePanel {
    Q_OBJECT
public:
    RememberedListPanel(const design::RememberedList& design, DesignLayout& canvasLayout, EditingSession& session,
                        StepRunner run);
    ~RememberedListPanel() override;

    RememberedList& list() { return *list_; }

private:
    std::unique_ptr<RememberedList> list_;
};
