// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_neighbours.h"

#include "file_system.h"
#include "folder_listing.h"
#include "folder_order.h"
#include "io_error.h"
#include "list_thread.h"
#include "path_parts.h"
#include "qt_text.h"

#include <algorithm>

FolderNeighbours::FolderNeighbours(const QLocale& locale, std::function<void()> listed)
    : locale_(locale), collator_(mp3NamesCollator(locale)), onListed_(std::move(listed))
{
}

FolderNeighbours::~FolderNeighbours() = default;

void FolderNeighbours::follow(const std::string& filePath)
{
    if (filePath == filePath_)
        return;
    filePath_ = filePath;
    const std::string folder = filePath.empty() ? std::string() : folderPart(filePath);
    fileName_ = filePath.empty() ? std::string() : fileNamePart(filePath);
    if (folder != folder_) {
        folder_ = folder;
        listed_ = false;
        pending_ = false;
        ++generation_;
        listedAt_.reset();
        entries_.clear();
        landing_.reset();
        before_ = 0;
        isListed_ = false;
        listOnThread();
    }
    // No place to take until the listing comes, and no sort key to make yet.
    if (listed_)
        place();
}

void FolderNeighbours::startListing()
{
    mayList_ = true;
    if (isListing() && !pending_)
        listOnThread();
}

FolderNeighbours::Listing FolderNeighbours::listSorted(const std::string& folder, const QCollator& collator)
{
    try {
        return listMp3FilesSorted(folder, collator);
    } catch (const IoError&) {
        // A folder that cannot be read has no neighbours.
        return {};
    }
}

void FolderNeighbours::listOnThread()
{
    if (!mayList_ || folder_.empty())
        return;
    if (!thread_)
        thread_ = std::make_unique<ListThread>();
    pending_ = true;
    const std::uint64_t generation = ++generation_;
    // A collator of the thread's own: copies of one share its state.
    thread_->run([this, generation, folder = folder_, locale = locale_]() -> ListThread::Done {
        auto listing = std::make_shared<Listing>(listSorted(folder, mp3NamesCollator(locale)));
        return [this, generation, listing] {
            if (generation != generation_)
                return;
            take(std::move(*listing));
            if (onListed_)
                onListed_();
        };
    });
}

void FolderNeighbours::take(Listing listing)
{
    pending_ = false;
    listed_ = true;
    listedAt_ = listing.modified;
    entries_ = std::move(listing.entries);
    landing_.reset();
    place();
}

// A folder that is gone, or can no longer be read, has no neighbours.
bool FolderNeighbours::folderChanged()
{
    try {
        return folderModificationTime(folder_) != listedAt_;
    } catch (const IoError&) {
        listedAt_.reset();
        entries_.clear();
        place();
        return false;
    }
}

void FolderNeighbours::lookAgain()
{
    if (listed_ && !pending_ && folderChanged())
        listOnThread();
}

void FolderNeighbours::lookAgainNow()
{
    if (!listed_ || !folderChanged())
        return;
    // What the thread may be listing now is older.
    ++generation_;
    take(listSorted(folder_, collator_));
}

void FolderNeighbours::place()
{
    if (landing_ && *landing_ < entries_.size() && entries_[*landing_].name == fileName_) {
        before_ = *landing_;
        isListed_ = true;
        return;
    }
    landing_.reset();
    const auto named = [this](const SortedMp3Entry& e) { return e.name == fileName_; };
    const QCollatorSortKey key = collator_.sortKey(fromNativePath(fileName_));
    auto at = std::partition_point(entries_.begin(), entries_.end(), [&](const SortedMp3Entry& e) {
        return sortsBefore(e.key, e.name, key, fileName_);
    });
    // Qt on Windows leaves the end of a sort key as the memory held it: two
    // keys of one name need not compare equal, and the name falls beside its
    // entry. A file of another kind opened from this folder is in no entry,
    // and still has neighbours.
    if (at != entries_.begin() && named(*(at - 1)))
        --at;
    else if (at == entries_.end() || !named(*at))
        if (const auto listed = std::find_if(entries_.begin(), entries_.end(), named); listed != entries_.end())
            at = listed;
    before_ = static_cast<std::size_t>(at - entries_.begin());
    isListed_ = at != entries_.end() && named(*at);
}

bool FolderNeighbours::has(Direction direction) const
{
    if (fileName_.empty())
        return false;
    return direction == Direction::Previous ? before_ > 0 : before_ + (isListed_ ? 1 : 0) < entries_.size();
}

FolderNeighbours::Neighbour FolderNeighbours::find(Direction direction)
{
    Neighbour found;
    if (!has(direction))
        return found;
    // The entries passed on the way, between the current file and the one found.
    const std::size_t first = direction == Direction::Previous ? before_ - 1 : before_ + (isListed_ ? 1 : 0);
    std::size_t at = first;
    for (;;) {
        const std::string& name = entries_[at].name;
        // As the system writes it, whatever separator opened the current file.
        std::string path = pathInFolder(folder_, name);
        if (pathKind(path) == PathKind::RegularFile) {
            found.path = std::move(path);
            break;
        }
        found.vanished.push_back(name);
        if (direction == Direction::Previous ? at == 0 : at + 1 == entries_.size())
            break;
        direction == Direction::Previous ? --at : ++at;
    }
    // Said once: the listing forgets them.
    const std::size_t skipped = found.vanished.size();
    if (skipped > 0) {
        const std::size_t from = direction == Direction::Previous ? first + 1 - skipped : first;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(from),
                       entries_.begin() + static_cast<std::ptrdiff_t>(from + skipped));
        if (direction == Direction::Previous)
            before_ -= skipped;
        else
            at -= skipped;
    }
    if (found.path)
        landing_ = at;
    return found;
}
