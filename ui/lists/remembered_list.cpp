// SPDX-License-Identifier: GPL-3.0-or-later
#include "remembered_list.h"

#include "editing_session.h"
#include "entry_list.h"
#include "list_file.h"
#include "list_file_io.h"
#include "list_file_lock.h"
#include "qt_text.h"
#include "sorted_combo_box.h"

#include <functional>

namespace {

std::optional<std::size_t> fingerprint(const std::optional<std::string>& bytes)
{
    if (!bytes)
        return std::nullopt;
    return std::hash<std::string>{}(*bytes);
}

// Another window saving the same list holds the lock for a moment; one that
// hangs holding it loses it.
constexpr std::chrono::milliseconds kLockWait(10000);
constexpr std::chrono::milliseconds kStaleLock(10000);

} // namespace

RememberedList::RememberedList(SortedComboBox* list, EditingSession& session, TagField field, QString fileName)
    : list_(list), session_(&session), field_(field), fileName_(toNativePath(fileName))
{
}

QString RememberedList::filePath(const ListFolders& folders) const
{
    return fromNativePath(pathInFolder(folders.folder, fileName_));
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
    loaded_ = true;
    try {
        std::optional<std::string> bytes = readListFile(pathInFolder(folders.folder, fileName_), EntryList::kMaxBytes);
        fileAsRead_ = fingerprint(bytes);
        if (!bytes && !folders.fallback.empty())
            bytes = readListFile(pathInFolder(folders.fallback, fileName_), EntryList::kMaxBytes);
        if (bytes)
            list_->setEntries(EntryList::fromFile(std::move(*bytes), session_->codePage()));
    } catch (const ListFileError& e) {
        throw toDesktopError(e);
    }
}

void RememberedList::save(const ListFolders& folders)
{
    const std::string path = pathInFolder(folders.folder, fileName_);
    try {
        makeFolders(folders.folder);
        const ListFileLock lock(path + ".lock", kLockWait, kStaleLock);
        // Where no lock can be made, nothing can be written either: the
        // write below says why.
        if (lock.state() == ListFileLock::State::Busy)
            throw ListFileError(ListFileError::Failure::CannotCreate, path);
        std::optional<std::string> onDisk = readListFile(path, EntryList::kMaxBytes);
        if (!loaded_ || fingerprint(onDisk) != fileAsRead_) {
            const CodePage& page = session_->codePage();
            EntryList merged = onDisk ? EntryList::fromFile(std::move(*onDisk), page) : EntryList(page);
            changes_.applyTo(merged);
            list_->setEntries(std::move(merged));
        }
        std::string bytes = list_->entries().toFile();
        writeListFile(path, bytes);
        // Saved: a later save, after a failed close, starts from this file.
        loaded_ = true;
        fileAsRead_ = fingerprint(bytes);
        changes_ = {};
    } catch (const ListFileError& e) {
        throw toDesktopError(e);
    }
}
