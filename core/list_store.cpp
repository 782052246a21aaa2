// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_store.h"

#include "list_file.h"
#include "list_file_lock.h"

#include <functional>

namespace {

std::optional<std::size_t> fingerprint(const std::optional<std::string>& bytes)
{
    if (!bytes)
        return std::nullopt;
    return std::hash<std::string>{}(*bytes);
}

} // namespace

ListStore::ListStore(std::string fileName, CodePage page) : fileName_(std::move(fileName)), page_(std::move(page)) {}

std::string ListStore::filePath(const ListFolders& folders) const { return pathInFolder(folders.folder, fileName_); }

EntryList ListStore::load(const ListFolders& folders)
{
    loaded_ = true;
    std::optional<std::string> bytes = readListFile(filePath(folders), EntryList::kMaxBytes);
    fileAsRead_ = fingerprint(bytes);
    if (!bytes && !folders.fallback.empty())
        bytes = readListFile(pathInFolder(folders.fallback, fileName_), EntryList::kMaxBytes);
    return bytes ? EntryList::fromFile(std::move(*bytes), page_) : EntryList(page_);
}

std::optional<EntryList> ListStore::save(const ListFolders& folders, const EntryList& shown)
{
    const std::string path = filePath(folders);
    makeFolders(folders.folder);
    const ListFileLock lock(path + ".lock", kLockWait, kStaleLock);
    // Where no lock can be made, nothing can be written either: the write
    // below says why.
    if (lock.state() == ListFileLock::State::Busy)
        throw ListFileError(ListFileError::Failure::CannotCreate, path);
    std::optional<std::string> onDisk = readListFile(path, EntryList::kMaxBytes);
    std::optional<EntryList> merged;
    if (!loaded_ || fingerprint(onDisk) != fileAsRead_) {
        merged = onDisk ? EntryList::fromFile(std::move(*onDisk), page_) : EntryList(page_);
        changes_.applyTo(*merged);
    }
    std::string bytes = (merged ? *merged : shown).toFile();
    writeListFile(path, bytes);
    // Saved: a later save, after a failed close, starts from this file.
    loaded_ = true;
    fileAsRead_ = fingerprint(bytes);
    changes_ = {};
    return merged;
}
