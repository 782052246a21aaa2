// SPDX-License-Identifier: GPL-3.0-or-later
#include "remembered_list.h"

#include "editing_session.h"
#include "list_file_io.h"
#include "sorted_combo_box.h"

#include <QDir>
#include <QLockFile>

#include <functional>

namespace {

std::optional<std::size_t> fingerprint(const std::optional<std::string>& bytes)
{
    if (!bytes)
        return std::nullopt;
    return std::hash<std::string>{}(*bytes);
}

// Another window saving the same list holds the lock for a moment; one that
// died holding it leaves it stale.
constexpr int kLockWaitMs = 10000;
constexpr int kStaleLockMs = 10000;

} // namespace

RememberedList::RememberedList(SortedComboBox* list, EditingSession& session, TagField field, QString fileName)
    : list_(list), session_(&session), field_(field), fileName_(std::move(fileName))
{
}

QString RememberedList::filePath(const ListFolders& folders) const { return QDir(folders.folder).filePath(fileName_); }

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
    loaded_ = true;
    std::optional<std::string> bytes = readListFile(filePath(folders));
    fileAsRead_ = fingerprint(bytes);
    if (!bytes && !folders.fallback.isEmpty())
        bytes = readListFile(QDir(folders.fallback).filePath(fileName_));
    if (bytes)
        list_->setEntries(EntryList::fromFile(std::move(*bytes)));
}

void RememberedList::save(const ListFolders& folders)
{
    const QString path = filePath(folders);
    QDir().mkpath(folders.folder);
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(kStaleLockMs);
    // Where no lock can be made, nothing can be written either: the write
    // below says why.
    if (!lock.tryLock(kLockWaitMs) && lock.error() == QLockFile::LockFailedError)
        throw cannotCreateError(path);
    std::optional<std::string> onDisk = readListFile(path);
    if (!loaded_ || fingerprint(onDisk) != fileAsRead_) {
        EntryList merged = onDisk ? EntryList::fromFile(std::move(*onDisk)) : EntryList();
        changes_.applyTo(merged);
        list_->setEntries(std::move(merged));
    }
    std::string bytes = list_->entries().toFile();
    saveListFile(path, bytes);
    // Saved: a later save, after a failed close, starts from this file.
    loaded_ = true;
    fileAsRead_ = fingerprint(bytes);
    changes_ = {};
}
