// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_neighbours.h"

#include "folder_listing.h"
#include "io_error.h"
#include "file_system.h"
#include "path_parts.h"
#include "qt_text.h"

#include <QLocale>

#include <algorithm>

namespace {

// Names equal to the collator keep the system's byte order between them.
bool sortsBefore(const QCollatorSortKey& leftKey, const std::string& left, const QCollatorSortKey& rightKey,
                 const std::string& right)
{
    const int order = leftKey.compare(rightKey);
    return order != 0 ? order < 0 : left < right;
}

} // namespace

FolderNeighbours::FolderNeighbours(QCollator collator) : collator_(std::move(collator)) {}

QCollator FolderNeighbours::systemCollator()
{
    QCollator collator(QLocale::system());
    collator.setNumericMode(true);
    return collator;
}

void FolderNeighbours::follow(const std::string& filePath)
{
    const std::string folder = filePath.empty() ? std::string() : folderPart(filePath);
    if (folder != folder_) {
        folder_ = folder;
        listed_ = false;
        entries_.clear();
    }
    fileName_ = filePath.empty() ? std::string() : fileNamePart(filePath);
    refresh();
    place();
}

void FolderNeighbours::refresh()
{
    if (folder_.empty()) {
        entries_.clear();
        return;
    }
    try {
        if (listed_ && folderModificationTime(folder_) == listedAt_)
            return;
        list();
    } catch (const IoError&) {
        listed_ = false;
        entries_.clear();
    }
}

void FolderNeighbours::list()
{
    FolderListing listing = listMp3Files(folder_);
    entries_.clear();
    entries_.reserve(listing.names.size());
    for (std::string& name : listing.names)
        entries_.push_back({collator_.sortKey(fromNativePath(name)), std::move(name)});
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return sortsBefore(a.key, a.name, b.key, b.name);
    });
    listedAt_ = listing.modified;
    listed_ = true;
}

void FolderNeighbours::place()
{
    const auto listed = std::find_if(entries_.begin(), entries_.end(),
                                     [this](const Entry& e) { return e.name == fileName_; });
    isListed_ = listed != entries_.end();
    if (isListed_) {
        before_ = static_cast<std::size_t>(listed - entries_.begin());
        return;
    }
    // A file of another kind opened from this folder still has neighbours.
    const QCollatorSortKey key = collator_.sortKey(fromNativePath(fileName_));
    before_ = static_cast<std::size_t>(
        std::partition_point(entries_.begin(), entries_.end(),
                             [&](const Entry& e) { return sortsBefore(e.key, e.name, key, fileName_); }) -
        entries_.begin());
}

bool FolderNeighbours::has(Direction direction) const
{
    if (fileName_.empty())
        return false;
    return direction == Direction::Previous ? before_ > 0 : before_ + (isListed_ ? 1 : 0) < entries_.size();
}

FolderNeighbours::Neighbour FolderNeighbours::find(Direction direction)
{
    refresh();
    place();
    Neighbour found;
    if (!has(direction))
        return found;
    const auto step = static_cast<std::ptrdiff_t>(direction);
    auto at = static_cast<std::ptrdiff_t>(direction == Direction::Previous ? before_ - 1
                                                                           : before_ + (isListed_ ? 1 : 0));
    for (; at >= 0 && at < static_cast<std::ptrdiff_t>(entries_.size()); at += step) {
        const std::string& name = entries_[static_cast<std::size_t>(at)].name;
        // As the system writes it, whatever separator opened the current file.
        std::string path = pathInFolder(folder_, name);
        if (pathKind(path) == PathKind::RegularFile) {
            found.path = std::move(path);
            break;
        }
        found.vanished.push_back(name);
    }
    // Said once: the listing forgets them.
    if (!found.vanished.empty()) {
        std::erase_if(entries_, [&](const Entry& e) {
            return std::find(found.vanished.begin(), found.vanished.end(), e.name) != found.vanished.end();
        });
        place();
    }
    return found;
}
