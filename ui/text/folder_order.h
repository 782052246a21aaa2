// SPDX-License-Identifier: GPL-3.0-or-later
// The MP3 files of a folder in the order the user's language sorts names
// ("2 - x.mp3" before "10 - y.mp3", accents where that language puts them):
// the order of the main window's previous and next buttons, and of the
// folder window's rows.
#pragma once

#include "file_layer.h"

#include <QCollator>
#include <QLocale>

#include <optional>
#include <string>
#include <vector>

struct SortedMp3Entry {
    QCollatorSortKey key;
    std::string name; // the system's own
};

struct SortedMp3Listing {
    std::optional<FileTime> modified; // none when the folder could not be read
    std::vector<SortedMp3Entry> entries;
};

// Numbers by their value. A collator is not shared between threads: each
// makes its own.
QCollator mp3NamesCollator(const QLocale& locale);
// Names equal to the collator keep the system's byte order between them.
bool sortsBefore(const QCollatorSortKey& leftKey, const std::string& left, const QCollatorSortKey& rightKey,
                 const std::string& right);
// Names of the system in that order; a folder's subfolders too.
std::vector<SortedMp3Entry> sortedNames(std::vector<std::string> names, const QCollator& collator);
// Throws IoError when the folder cannot be read.
SortedMp3Listing listMp3FilesSorted(const std::string& folder, const QCollator& collator);
