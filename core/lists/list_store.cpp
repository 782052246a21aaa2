// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_store.h"

#include "list_file_lock.h"
#include "path_parts.h"

#include <functional>

namespace {

using Failure = ListFileError::Failure;

std::optional<std::size_t> fingerprint(const std::optional<ListFileContent>& content)
{
    if (!content)
        return std::nullopt;
    return std::hash<std::string>{}(content->bytes);
}

} // namespace

ListStore::ListStore(std::string fileName, CodePage page) : fileName_(std::move(fileName)), page_(std::move(page)) {}

std::string ListStore::filePath(const ListFolders& folders) const { return pathInFolder(folders.folder, fileName_); }

LoadedList ListStore::load(const ListFolders& folders) const
{
    const std::string path = filePath(folders);
    {
        // Not waited for: a window saving the list now is writing its
        // temporary file, and the next save removes what is left.
        const ListFileLock lock(lockPathFor(path), std::chrono::steady_clock::now(), kStaleLock);
        if (lock.state() == ListFileLock::State::Held)
            removeLeftTemporaries(path);
    }
    std::optional<ListFileContent> content = readListFile(path, EntryList::kMaxBytes);
    ListFileState state{true, fingerprint(content), std::nullopt};
    const std::optional<FileStamp> ownStamp = content ? std::optional(content->stamp) : std::nullopt;
    if (!content && !folders.fallback.empty())
        content = readListFile(pathInFolder(folders.fallback, fileName_), EntryList::kMaxBytes);
    EntryList entries = content ? EntryList::fromFile(std::move(content->bytes), page_) : EntryList(page_);
    if (ownStamp && entries.readAsWritten())
        state.unchangedStamp = ownStamp;
    return {std::move(entries), std::move(state)};
}

bool ListStore::needsSave(const ListFolders& folders, const ListFileState& state, const ListChanges& changes) const
{
    if (!changes.empty())
        return true;
    // Never read here: the file holds nothing that this window changed.
    if (!state.known)
        return false;
    return !state.unchangedStamp || fileStamp(filePath(folders)) != state.unchangedStamp;
}

SavedList ListStore::save(const ListFolders& folders, const EntryList& shown, const ListChanges& changes,
                          const ListFileState& state, std::chrono::steady_clock::time_point lockDeadline) const
{
    const std::string path = filePath(folders);
    makeFolders(folders.folder);
    const ListFileLock lock(lockPathFor(path), lockDeadline, kStaleLock);
    switch (lock.state()) {
    case ListFileLock::State::Busy: throw ListFileError(Failure::LockBusy, path);
    case ListFileLock::State::InTheWay: throw ListFileError(Failure::LockInTheWay, path);
    // Where no lock can be made, nothing can be written either: the write
    // below says why.
    case ListFileLock::State::Unavailable: break;
    // What saves killed mid-way left: no other save is under way.
    case ListFileLock::State::Held: removeLeftTemporaries(path); break;
    }
    std::optional<ListFileContent> onDisk = readListFile(path, EntryList::kMaxBytes);
    std::optional<EntryList> merged;
    if (!state.known || fingerprint(onDisk) != state.fingerprint) {
        merged = onDisk ? EntryList::fromFile(std::move(onDisk->bytes), page_) : EntryList(page_);
        changes.applyTo(*merged);
    }
    onDisk.reset();
    const std::string bytes = (merged ? *merged : shown).toFile();
    writeListFile(path, bytes);
    // Saved: a later save, after a failed close, starts from this file.
    return {std::move(merged), {true, std::hash<std::string>{}(bytes), fileStamp(path)}};
}
