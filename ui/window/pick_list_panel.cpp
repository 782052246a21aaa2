// SPDX-License-Identifier: GPL-3.0-or-later
#include "pick_list_panel.h"

#include "design_layout.h"
#include "desktop_error.h"
#include "editing_session.h"
#include "embossed_label.h"
#include "list_box.h"
#include "qt_text.h"
#include "row_height_delegate.h"

PickListPanel::PickListPanel(const design::PickList& design, DesignLayout& canvasLayout, QPushButton* toggle,
                             const QStringList& entries, EditingSession& session, StepRunner run)
    : SidePanel(design.panel, canvasLayout, toggle), design_(design), session_(session)
{
    setMaximumWidth(canvasLayout.scaled(design.maxWidth));
    list_ = new ListBox(this);
    list_->setFont(design::listFont(scale()));
    list_->setUniformItemSizes(true);
    list_->setItemDelegate(new RowHeightDelegate(inside().scaled(13), list_));
    list_->addItems(entries);
    inside().place(list_, design.listAt, AlignBottom);
    // A list view, unlike a field or a drop-down, takes no name from its
    // buddy label: it is given its title by hand.
    title()->setBuddy(list_);
    list_->setAccessibleName(title()->text());
    connect(list_, &ListBox::clicked, this, [this, run] { run([this] { pick(); }); });
}

void PickListPanel::pick()
{
    const int row = list_->itemIndex();
    if (design_.picked == design::Picked::RowNumber) {
        // The genre field takes the number, never the name; with nothing
        // selected there is no number, and the click does nothing.
        if (row < 0)
            return;
        raise();
        session_.edit(design_.field, std::to_string(row));
        return;
    }
    raise();
    // The message, with its code, is the one the user reads.
    if (row < 0)
        throw DesktopError(QStringLiteral("Indice de liste hors limites (%1)").arg(row));
    session_.edit(design_.field, toCodePage(list_->item(row)->text(), session_.codePage()));
}
