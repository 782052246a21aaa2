// SPDX-License-Identifier: GPL-3.0-or-later
// The row of fields above the folder's table: a value for each column, under
// the main window's field rules, set over the selected files by "Appliquer à
// la sélection"; "Numéroter" and "Rétablir" beside it, and at the other end
// the tags from the files' names and the names from the tags. It tells only what
// the user asked for; the window knows the selection.
#pragma once

#include "cell_rules.h"
#include "code_page.h"

#include <QWidget>

#include <vector>

class PushButton;
class TagEdit;

// A field of the bar that the user filled, as typed; cut: its edit box cut
// what the user inserted.
struct FilledField {
    CellField field;
    QString text;
    bool cut = false;
};

class FolderEditBar : public QWidget {
    Q_OBJECT
public:
    FolderEditBar(CodePage page, QWidget* parent);

    // Its edit boxes, then its buttons, in the Tab order.
    std::vector<QWidget*> tabOrder() const;

signals:
    void applyAsked(const std::vector<FilledField>& filled);
    void numberAsked();
    void revertAsked();
    void tagsFromNamesAsked();
    void namesFromTagsAsked();

private:
    void askToApply();

    struct Entry {
        CellField field;
        TagEdit* edit;
        bool cut = false;
    };
    std::vector<Entry> entries_;
    PushButton* applyButton_;
    PushButton* numberButton_;
    PushButton* revertButton_;
    PushButton* tagsFromNamesButton_;
    PushButton* namesFromTagsButton_;
};
