// SPDX-License-Identifier: GPL-3.0-or-later
// lists: the remembered lists as the window shows them, their files and folders.
// One remembered list (artists, albums or comments): its entries as a model
// that a drop-down shows, the field it fills, and its file, which is read and
// written on a thread of the list's own while the window goes on.
#pragma once

#include "list_changes.h"
#include "list_store.h"
#include "tag_fields.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <string>

class EditingSession;
class ListThread;
class SortedListModel;

class RememberedList : public QObject {
    Q_OBJECT
public:
    // A failure, shown as the window shows its errors; none when it worked.
    using Outcome = std::function<void(std::exception_ptr failure)>;

    // fileName: the system's own.
    RememberedList(SortedListModel& model, EditingSession& session, TagField field, std::string fileName,
                   QObject* parent);
    ~RememberedList() override;

    // Where the list is written, as the user reads it.
    QString filePath(const ListFolders& folders) const;

    void pick(int row);   // the entry into the field; -1 empties it
    void add();           // the field's text into the list, unless it is empty
    void remove(int row); // the entry out of the list (none for -1); the field emptied

    // Starts reading the list's file, or the fallback's. The model then gets
    // its entries in one step, with what the user added or removed
    // meanwhile. A file that exists but cannot be read, or is a pipe, a
    // socket or a device, is a failure naming it; the list keeps what the
    // user added.
    void load(const ListFolders& folders, Outcome failed);
    bool isLoading() const { return loading_; }
    // The user added or removed entries that no file holds yet.
    bool hasChanges() const { return !changes_.empty(); }
    // Starts writing the list, waiting for another window's lock until
    // lockDeadline; false, and no outcome, when there is nothing to write.
    // A failure names the file and the cause.
    bool save(const ListFolders& folders, std::chrono::steady_clock::time_point lockDeadline, Outcome outcome);

signals:
    void loadingChanged(bool loading);

private:
    SortedListModel& model_;
    EditingSession& session_;
    TagField field_;
    const ListStore store_;
    ListFileState state_;
    // Since the file was read or written: what the model shows beyond it.
    ListChanges changes_;
    bool loading_ = false;
    // Last, so that it stops before the store it works with goes.
    std::unique_ptr<ListThread> thread_;
};
