// SPDX-License-Identifier: GPL-3.0-or-later
// The folder window's write of every changed row, and its undo, each one
// step over many files: the main window is asked about its own file first,
// the questions come once, the files go one by one with the event loop
// turning between two of them, so that both windows answer and "Arrêter"
// can stop it, and one summary says at the end what went and what failed.
#pragma once

#include "batch_outcome.h"
#include "batch_summary_text.h"
#include "batch_undo.h"
#include "folder_edits.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class Interactions;

class FolderBatchFlow {
public:
    // What the main window has to do with a batch.
    struct Link {
        // Its boxes: keep the date, write the ID3v2 tag too.
        std::function<BatchOptions()> options;
        // Before the files change: asks about its own unsaved changes to
        // one of them. False stops the batch.
        std::function<bool(const std::vector<std::string>& paths)> beforeChange;
        // These files changed: its own, if among them, is read again.
        std::function<void(const std::vector<std::string>& paths)> changed;
        // A file took a new name: its own, if it is that file, follows.
        std::function<void(const std::string& from, const std::string& to)> renamed;
    };
    using Progress = std::function<void(std::size_t done, std::size_t total)>;

    FolderBatchFlow(FolderEdits& edits, Interactions& interactions, Link link);

    // Each returns the rows whose files may have changed, for the table to
    // show anew; none when nothing was started.
    std::vector<std::size_t> write(const Progress& progress);
    std::vector<std::size_t> undo(const Progress& progress);
    // Between two files, the running step stops.
    void stop() { stopAsked_ = true; }
    bool isRunning() const { return running_; }
    bool canUndo() const { return undo_ && !undo_->empty(); }
    // The rows are read anew: the last write's way back no longer fits them.
    void forget();

private:
    BatchOptions optionsFor(const Progress& progress);
    std::vector<std::size_t> finish(BatchStep step, const BatchOutcome& outcome);

    FolderEdits& edits_;
    Interactions& interactions_;
    const Link link_;
    std::optional<BatchUndo> undo_;
    std::vector<std::string> undoPaths_;
    bool running_ = false;
    bool stopAsked_ = false;
};
