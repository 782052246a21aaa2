// SPDX-License-Identifier: GPL-3.0-or-later
// lists: the remembered lists as the window shows them, their files and folders.
// One remembered list (artists, albums or comments): its sorted drop-down
// list, the field it fills and the file that keeps it between runs, all in
// the session's code page.
#pragma once

#include "list_changes.h"
#include "list_folders.h"
#include "tag_fields.h"

#include <QString>

#include <optional>
#include <string>

class EditingSession;
class SortedComboBox;

class RememberedList {
public:
    RememberedList(SortedComboBox* list, EditingSession& session, TagField field, QString fileName);

    // Where the list is written, as the user reads it.
    QString filePath(const ListFolders& folders) const;

    void pick();   // the selected entry into the field
    void add();    // the field's text into the list, unless it is empty
    void remove(); // the selected entry out of the list; the field emptied

    // From the list's file, when there is one. Throws a message naming the
    // file when it exists but cannot be read, or is a pipe, a socket or a
    // device; the list stays empty.
    void load(const ListFolders& folders);
    // The user added or removed entries that no file holds yet.
    bool hasChanges() const { return !changes_.empty(); }
    // When the file is still as it was read, this list replaces it; when
    // another window saved it meanwhile, or it was never read, this list's
    // own additions and removals are applied to it. Windows that save at the
    // same moment take turns. Throws a message naming the file and the cause
    // when the file cannot be read again or written, a folder has its place,
    // or it is no regular file.
    void save(const ListFolders& folders);

private:
    SortedComboBox* list_;
    EditingSession* session_;
    TagField field_;
    std::string fileName_; // the system's own
    bool loaded_ = false;
    // The list's file as it was read or saved: nullopt when there was none.
    std::optional<std::size_t> fileAsRead_;
    ListChanges changes_;
};
