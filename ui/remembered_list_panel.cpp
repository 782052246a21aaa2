// SPDX-License-Identifier: GPL-3.0-or-later
#include "remembered_list_panel.h"

#include "design_layout.h"
#include "embossed_label.h"
#include "sorted_combo_box.h"

#include <QPushButton>

RememberedListPanel::RememberedListPanel(const design::RememberedList& design, DesignLayout& canvasLayout,
                                         EditingSession& session, StepRunner run)
    : SidePanel(design.panel, canvasLayout)
{
    auto* box = new SortedComboBox(inside().scaled(14), this);
    box->setObjectName(QString::fromUtf8(design.listName));
    box->setFixedHeight(inside().scaled(design::kRememberedListAt.height()));
    inside().place(box, design::kRememberedListAt, AnchorLeft | AnchorTop | AnchorBottom);
    title()->setBuddy(box);
    list_ = std::make_unique<RememberedList>(box, session, design.field, QString::fromUtf8(design.fileName));

    QWidget* canvas = canvasLayout.parentWidget();
    const auto button = [canvas](const char* name) { return canvas->findChild<QPushButton*>(QString::fromUtf8(name)); };
    connect(box, &QComboBox::activated, this, [this, run] { run([this] { list_->pick(); }); });
    connect(button(design.addButton), &QPushButton::clicked, this, [this, run] { run([this] { list_->add(); }); });
    connect(button(design.removeButton), &QPushButton::clicked, this,
            [this, run] { run([this] { list_->remove(); }); });
}

RememberedListPanel::~RememberedListPanel() = default;
