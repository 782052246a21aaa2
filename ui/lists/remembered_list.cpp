// SPDX-License-Identifier: GPL-3.0-or-later
#include "remembered_list.h"

#include "editing_session.h"
#include "list_file_io.h"
#include "qt_text.h"
#include "sorted_list_model.h"

RememberedList::RememberedList(SortedListModel& model, EditingSession& session, TagField field, std::string fileName)
    : model_(model), session_(session), field_(field), store_(std::move(fileName), session.codePage())
{
}

QString RememberedList::filePath(const ListFolders& folders) const { return fromNativePath(store_.filePath(folders)); }

void RememberedList::pick(int row)
{
    session_.edit(field_, row < 0 ? std::string() : std::string(model_.entries()[static_cast<std::size_t>(row)]));
}

void RememberedList::add()
{
    const std::string& text = session_.text(field_);
    if (text.empty())
        return;
    model_.add(text);
    store_.added(text);
}

void RememberedList::remove(int row)
{
    if (row >= 0) {
        store_.removed(std::string(model_.entries()[static_cast<std::size_t>(row)]));
        model_.removeAt(row);
    }
    session_.edit(field_, {});
}

void RememberedList::load(const ListFolders& folders)
{
    try {
        model_.setEntries(store_.load(folders));
    } catch (const ListFileError& e) {
        throw toDesktopError(e);
    }
}

void RememberedList::save(const ListFolders& folders)
{
    try {
        if (std::optional<EntryList> merged = store_.save(folders, model_.entries()))
            model_.setEntries(std::move(*merged));
    } catch (const ListFileError& e) {
        throw toDesktopError(e);
    }
}
