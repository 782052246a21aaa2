// SPDX-License-Identifier: GPL-3.0-or-later
#include "remembered_list_panel.h"

#include "design_layout.h"
#include "editing_session.h"
#include "embossed_label.h"
#include "qt_text.h"
#include "sorted_combo_box.h"
#include "sorted_list_model.h"

#include <QPushButton>

RememberedListPanel::RememberedListPanel(const design::RememberedList& design, DesignLayout& canvasLayout,
                                         QPushButton* toggle, QPushButton* add, QPushButton* remove,
                                         EditingSession& session, StepRunner run)
    : SidePanel(design.panel, canvasLayout, toggle)
{
    model_ = new SortedListModel(session.codePage(), this);
    box_ = new SortedComboBox(inside().scaled(14), model_, this);
    box_->setFixedHeight(inside().scaled(design::kRememberedListAt.height()));
    inside().place(box_, design::kRememberedListAt, AnchorLeft | AnchorTop | AnchorBottom);
    title()->setBuddy(box_);
    list_ = std::make_unique<RememberedList>(*model_, session, design.field,
                                             toNativePath(QString::fromUtf8(design.fileName)), nullptr);
    // Until its entries come, the drop-down says why it holds none.
    connect(list_.get(), &RememberedList::loadingChanged, box_, &SortedComboBox::setLoading);

    connect(box_, &QComboBox::activated, this, [this, run](int row) { run([this, row] { list_->pick(row); }); });
    connect(add, &QPushButton::clicked, this, [this, run] { run([this] { list_->add(); }); });
    connect(remove, &QPushButton::clicked, this,
            [this, run] { run([this] { list_->remove(box_->currentIndex()); }); });
}
