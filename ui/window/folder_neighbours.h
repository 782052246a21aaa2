// SPDX-License-Identifier: GPL-3.0-or-later
// The MP3 files beside the current one, in the order the user's language
// sorts names ("2 - x.mp3" before "10 - y.mp3", accents where that language
// puts them). The folder is listed and sorted once, and again only when its
// modification time says that a file came or went.
#pragma once

#include "file_layer.h"

#include <QCollator>

#include <optional>
#include <string>
#include <vector>

class FolderNeighbours {
public:
    enum class Direction { Previous = -1, Next = 1 };

    // collator: the user's own, in numeric mode.
    explicit FolderNeighbours(QCollator collator);
    // The collator of the system's locale, which the program's own French
    // default does not change.
    static QCollator systemCollator();

    // The current file, a system path; empty for none. Its folder is listed
    // when it is another folder or changed since. A folder that cannot be
    // read has no neighbours.
    void follow(const std::string& filePath);
    bool has(Direction direction) const;

    struct Neighbour {
        std::optional<std::string> path; // none at the end of the folder
        std::vector<std::string> vanished; // names skipped on the way
    };
    // The next existing MP3 file that way, from the listing checked again.
    Neighbour find(Direction direction);

    std::size_t listedCount() const { return entries_.size(); }

private:
    struct Entry {
        QCollatorSortKey key;
        std::string name;
    };
    void list();
    void place();
    void refresh();

    QCollator collator_;
    std::string folder_;
    std::string fileName_;
    bool listed_ = false;
    FileTime listedAt_;
    std::vector<Entry> entries_;
    // Entries sorted before the current file, and whether it is one of them.
    std::size_t before_ = 0;
    bool isListed_ = false;
};
