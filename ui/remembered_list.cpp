// SPDX-License-Identifier: GPL-3.0-or-later
#include "remembered_list.h"

#include "editing_session.h"
#include "list_file_io.h"
#include "sorted_combo_box.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

namespace {

std::optional<std::size_t> fingerprint(const std::optional<std::string>& bytes)
{
    if (!bytes)
        return std::nullopt;
    return std::hash<std::string>{}(*bytes);
}

} // namespace

RememberedList::RememberedList(SortedComboBox* list, EditingSession& session, TagField field, QString fileName)
    : list_(list), session_(&session), field_(field), fileName_(std::move(fileName))
{
}

void RememberedList::pick() { session_->edit(field_, list_->entryAt(list_->currentIndex())); }

void RememberedList::add()
{
    const std::string& text = session_->text(field_);
    if (text.empty())
        return;
    list_->addEntry(text);
    changes_.added(text);
}

void RememberedList::remove()
{
    const int row = list_->currentIndex();
    if (row >= 0) {
        changes_.removed(list_->entryAt(row));
        list_->removeEntry(row);
    }
    session_->edit(field_, {});
}

void RememberedList::load(const ListFolders& folders)
{
    const QString own = QDir(folders.folder).filePath(fileName_);
    std::optional<std::string> bytes = readListFile(own, fileName_);
    fileAsRead_ = fingerprint(bytes);
    if (!bytes && !folders.fallback.isEmpty())
        bytes = readListFile(QDir(folders.fallback).filePath(fileName_), fileName_);
    if (bytes)
        list_->setEntries(parseListFile(*bytes));
    loaded_ = true;
}

void RememberedList::save(const ListFolders& folders)
{
    const QString path = QDir(folders.folder).filePath(fileName_);
    const QFileInfo there(path);
    if (there.exists() && !there.isFile())
        return;
    std::optional<std::string> onDisk;
    try {
        onDisk = readListFile(path, fileName_);
    } catch (const std::exception&) {
        return;
    }
    const bool asRead = loaded_ && fingerprint(onDisk) == fileAsRead_;
    if (!asRead)
        list_->setEntries(changes_.appliedTo(onDisk ? parseListFile(*onDisk) : Entries{}));
    const std::string bytes = formatListFile(list_->entries());
    saveListFile(path, bytes);
    // Saved: a later save, after a failed close, starts from this file.
    loaded_ = true;
    fileAsRead_ = fingerprint(bytes);
    changes_ = {};
}
