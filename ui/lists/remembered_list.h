// SPDX-License-Identifier: GPL-3.0-or-later
// lists: the remembered lists as the window shows them, their files and folders.
// One remembered list (artists, albums or comments): its entries as a model
// that a drop-down shows, the field it fills, and the store of its file.
#pragma once

#include "list_store.h"
#include "tag_fields.h"

#include <QString>

#include <string>

class EditingSession;
class SortedListModel;

class RememberedList {
public:
    // fileName: the system's own.
    RememberedList(SortedListModel& model, EditingSession& session, TagField field, std::string fileName);

    // Where the list is written, as the user reads it.
    QString filePath(const ListFolders& folders) const;

    void pick(int row);   // the entry into the field; -1 empties it
    void add();           // the field's text into the list, unless it is empty
    void remove(int row); // the entry out of the list (none for -1); the field emptied

    // From the list's file, when there is one. Throws a message naming the
    // file when it exists but cannot be read, or is a pipe, a socket or a
    // device; the list stays as it was.
    void load(const ListFolders& folders);
    // The user added or removed entries that no file holds yet.
    bool hasChanges() const { return store_.hasChanges(); }
    // Throws a message naming the file and the cause when it cannot be read
    // again or written, a folder has its place, or it is no regular file.
    void save(const ListFolders& folders);

private:
    SortedListModel& model_;
    EditingSession& session_;
    TagField field_;
    ListStore store_;
};
