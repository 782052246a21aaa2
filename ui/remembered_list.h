// SPDX-License-Identifier: GPL-3.0-or-later
// One remembered list (artists, albums or comments): its sorted drop-down
// list, the field it fills and the file that keeps it between runs.
#pragma once

#include "list_changes.h"
#include "list_folders.h"
#include "tag_fields.h"

#include <QString>

#include <optional>

class EditingSession;
class SortedComboBox;

class RememberedList {
public:
    RememberedList(SortedComboBox* list, EditingSession& session, TagField field, QString fileName);

    TagField field() const { return field_; }

    void pick();   // the selected entry into the field
    void add();    // the field's text into the list, unless it is empty
    void remove(); // the selected entry out of the list; the field emptied

    // From the list's file, when there is one.
    void load(const ListFolders& folders);
    // When the file is still as it was read, this list replaces it; when
    // another window saved it meanwhile, or it was never read, this list's
    // own additions and removals are applied to it. A file that cannot be
    // read, or a folder of its name, is left alone.
    void save(const ListFolders& folders);

private:
    SortedComboBox* list_;
    EditingSession* session_;
    TagField field_;
    QString fileName_;
    bool loaded_ = false;
    // The list's file as it was read: nullopt when there was none.
    std::optional<std::size_t> fileAsRead_;
    ListChanges changes_;
};
