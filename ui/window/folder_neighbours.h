// SPDX-License-Identifier: GPL-3.0-or-later
// The MP3 files beside the current one, in the order the user's language
// sorts names ("2 - x.mp3" before "10 - y.mp3", accents where that language
// puts them). The folder is listed and sorted on a thread, and kept with the
// current file's place in it: a move is a step from there. The folder is
// looked at again only when asked, and listed again only when its
// modification time says that a file came or went.
#pragma once

#include "file_layer.h"
#include "folder_order.h"

#include <QCollator>
#include <QLocale>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ListThread;

class FolderNeighbours {
public:
    enum class Direction { Previous = -1, Next = 1 };

    // locale: the user's own, whose order the names take, numbers by their
    // value. listed: called on the window's thread when a listing made on
    // the thread has come in.
    FolderNeighbours(const QLocale& locale, std::function<void()> listed);
    ~FolderNeighbours();

    // The current file, a system path; empty for none. Looks at no disk: a
    // file of the folder listed takes its place in the listing, a file of
    // another folder waits for its folder's listing.
    void follow(const std::string& filePath);
    // Folders are listed from now on (the window waits for its first paint).
    void startListing();
    // The current file's folder has no listing yet: it comes once folders
    // are listed.
    bool isListing() const { return !folder_.empty() && !listed_; }
    // A listing is on its way, a first one or a new one.
    bool isPending() const { return pending_; }
    // From the listing as it is, without looking at the disk.
    bool has(Direction direction) const;

    // The folder's time is read; when it changed, the folder is listed again
    // on the thread, and the listing it has serves until then.
    void lookAgain();
    // The same, listed at once: what a move takes its step in.
    void lookAgainNow();

    struct Neighbour {
        std::optional<std::string> path; // none at the end of the folder
        std::vector<std::string> vanished; // names skipped on the way
    };
    // The next existing MP3 file that way, a step from the current file's
    // place. What vanished on the way is skipped, and forgotten.
    Neighbour find(Direction direction);

private:
    using Listing = SortedMp3Listing;
    static Listing listSorted(const std::string& folder, const QCollator& collator);
    void listOnThread();
    void take(Listing listing);
    bool folderChanged();
    void place();

    const QLocale locale_;
    QCollator collator_;
    const std::function<void()> onListed_;
    bool mayList_ = false;

    std::string filePath_;
    std::string folder_;
    std::string fileName_;
    // The folder has a listing, which a new one may be on its way to replace.
    bool listed_ = false;
    bool pending_ = false;
    // Listings that come in from an earlier request are dropped.
    std::uint64_t generation_ = 0;
    std::optional<FileTime> listedAt_;
    std::vector<SortedMp3Entry> entries_;
    // Entries sorted before the current file, and whether it is one of them.
    std::size_t before_ = 0;
    bool isListed_ = false;
    // Where the last step landed: the file that opens next is most often that one.
    std::optional<std::size_t> landing_;
    // Last, so that it goes first, with the listings it holds.
    std::unique_ptr<ListThread> thread_;
};
