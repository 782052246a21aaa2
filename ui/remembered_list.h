// One remembered list (artists, albums or comments): its sorted drop-down
// list, the field it fills and the file that keeps it between runs.
#pragma once

#include "tag_fields.h"

#include <QString>

class EditingSession;
class SortedComboBox;

class RememberedList {
public:
    RememberedList(SortedComboBox* list, EditingSession& session, TagField field, QString fileName);

    TagField field() const { return field_; }

    void pick();   // the selected entry into the field
    void add();    // the field's text into the list, unless it is empty
    void remove(); // the selected entry out of the list; the field emptied

    // From the file in folder, when there is one.
    void load(const QString& folder);
    // A file that exists but was not read is left alone, so that an unreadable
    // list is never replaced by an empty one.
    void save(const QString& folder) const;

private:
    QString pathIn(const QString& folder) const;

    SortedComboBox* list_;
    EditingSession* session_;
    TagField field_;
    QString fileName_;
    bool loaded_ = false;
};
