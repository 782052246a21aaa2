// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a folder for its window on a thread: the listing in the folder's
// order, then the files' ID3v1 tags in batches, which reach the window as
// they are read, then, in a second pass, the ID3v2 tags of the files that
// have one, for the marks of what players show.
#pragma once

#include "code_page.h"
#include "folder_row.h"
#include "id3v2_fill.h"
#include "id3v2_look.h"

#include <QLocale>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ListThread;

// Whether the row's file was gone when it was read: the row is dropped.
bool vanished(const FolderRow& row);

class FolderReader {
public:
    // Each called on the window's thread.
    struct Listener {
        // The folder holds this many MP3 files; the failure's code when it
        // could not be listed.
        std::function<void(std::size_t files)> listed;
        std::function<void(int code)> listingFailed;
        // The next rows, in the folder's order; vanished: the files gone
        // between the listing and their read, which have no row.
        std::function<void(std::vector<FolderRow> rows, std::size_t vanished)> read;
        // Every ID3v1 tag is in; the ID3v2 pass begins, over this many files.
        std::function<void(std::size_t files)> id3v2Started;
        // The next files' ID3v2 tags looked at, by their place among the rows read.
        std::function<void(std::vector<std::pair<std::size_t, Id3v2Look>> looks)> id3v2Read;
        std::function<void()> finished;
    };

    // locale: the user's own, whose order the rows take.
    FolderReader(const QLocale& locale, CodePage page, TextFitter fit, Listener listener);
    ~FolderReader();

    // Drops what an earlier read has yet to bring. only: the names of the
    // folder's files to read, in the folder's order still; empty, every one.
    void read(const std::string& folder, const std::vector<std::string>& only = {});
    const std::string& folder() const { return folder_; }
    bool isReading() const { return reading_; }

private:
    void readBatches(std::vector<std::string> names);
    void readId3v2();

    const QLocale locale_;
    const CodePage page_;
    const TextFitter fit_;
    const Listener listener_;
    std::string folder_;
    bool reading_ = false;
    std::size_t batchesLeft_ = 0;
    // The rows read so far that have an ID3v2 tag, for the second pass.
    struct WithId3v2 {
        std::size_t row;
        std::string path;
    };
    std::vector<WithId3v2> withId3v2_;
    std::size_t rowsRead_ = 0;
    std::size_t id3v2BatchesLeft_ = 0;
    // Results of an earlier read are dropped.
    std::uint64_t generation_ = 0;
    // Last, so that it goes first, with the jobs it holds.
    std::unique_ptr<ListThread> thread_;
};
