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

    // Where the list is written.
    QString filePath(const ListFolders& folders) const;

    void pick();   // the selected entry into the field
    void add();    // the field's text into the list, unless it is empty
    void remove(); // the selected entry out of the list; the field emptied

    // From the list's file, when there is one. Throws "Impossible d'ouvrir le
    // fichier <path>" when it exists but cannot be read; the list stays empty.
    void load(const ListFolders& folders);
    // The user added or removed entries that no file holds yet.
    bool hasChanges() const { return !changes_.empty(); }
    // When the file is still as it was read, this list replaces it; when
    // another window saved it meanwhile, or it was never read, this list's
    // own additions and removals are applied to it. Windows that save at the
    // same moment take turns. Throws a message naming the file and the cause
    // when the file cannot be read again or written, or a folder has its place.
    void save(const ListFolders& folders);

private:
    SortedComboBox* list_;
    EditingSession* session_;
    TagField field_;
    QString fileName_;
    bool loaded_ = false;
    // The list's file as it was read or saved: nullopt when there was none.
    std::optional<std::size_t> fileAsRead_;
    ListChanges changes_;
};
