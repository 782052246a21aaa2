// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_batch_flow.h"

#include "batch_write.h"
#include "interactions.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>

namespace {

std::vector<std::string> pathsOf(const FolderEdits& edits, const std::vector<std::size_t>& rows)
{
    std::vector<std::string> paths;
    paths.reserve(rows.size());
    for (const std::size_t row : rows)
        paths.push_back(edits.row(row).path);
    return paths;
}

std::vector<std::string> donePaths(const BatchOutcome& outcome)
{
    std::vector<std::string> paths;
    for (const BatchFileResult& file : outcome.files)
        if (file.outcome == FileOutcome::Done)
            paths.push_back(file.path);
    return paths;
}

// Clears running_ however the step ends.
class Running {
public:
    explicit Running(bool& running) : running_(running) { running_ = true; }
    ~Running() { running_ = false; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    bool& running_;
};

} // namespace

FolderBatchFlow::FolderBatchFlow(FolderEdits& edits, Interactions& interactions, Link link)
    : edits_(edits), interactions_(interactions), link_(std::move(link))
{
}

void FolderBatchFlow::forget()
{
    undo_.reset();
    undoPaths_.clear();
}

// The loop turns between two files once a few milliseconds went by: a key
// waits that long at most, and "Arrêter" is seen before the next file,
// while a turn for each file would cost more than the write of its tag.
BatchOptions FolderBatchFlow::optionsFor(const Progress& progress)
{
    constexpr qint64 kTurnMs = 5;
    BatchOptions options = link_.options ? link_.options() : BatchOptions{};
    stopAsked_ = false;
    auto sinceTurn = std::make_shared<QElapsedTimer>();
    sinceTurn->start();
    options.stop = [this, sinceTurn] {
        if (sinceTurn->elapsed() >= kTurnMs) {
            QCoreApplication::processEvents();
            sinceTurn->restart();
        }
        return stopAsked_;
    };
    options.progress = [progress](std::size_t done, std::size_t total) {
        if (progress)
            progress(done, total);
    };
    return options;
}

std::vector<std::size_t> FolderBatchFlow::write(const Progress& progress)
{
    if (running_)
        return {};
    const std::vector<std::size_t> rows = edits_.changedRows();
    if (rows.empty()) {
        interactions_.beep();
        return {};
    }
    if (link_.beforeChange && !link_.beforeChange(pathsOf(edits_, rows)))
        return {};
    const Running running(running_);
    BatchWrite batch(edits_, interactions_, optionsFor(progress));
    const BatchOutcome outcome = batch.run();
    if (BatchUndo undo = batch.takeUndo(); !undo.empty()) {
        undo_ = std::move(undo);
        undoPaths_ = donePaths(outcome);
    }
    return finish(BatchStep::Write, outcome);
}

std::vector<std::size_t> FolderBatchFlow::undo(const Progress& progress)
{
    if (running_ || !canUndo())
        return {};
    if (link_.beforeChange && !link_.beforeChange(undoPaths_))
        return {};
    const Running running(running_);
    const BatchOutcome outcome = undo_->undo(edits_, interactions_, optionsFor(progress));
    if (undo_->empty())
        forget();
    return finish(BatchStep::Undo, outcome);
}

std::vector<std::size_t> FolderBatchFlow::finish(BatchStep step, const BatchOutcome& outcome)
{
    if (outcome.cancelled)
        return {};
    if (const std::vector<std::string> done = donePaths(outcome); !done.empty() && link_.changed)
        link_.changed(done);
    interactions_.showSummary(batchSummaryText(step, outcome), batchSummaryWarns(outcome));
    std::vector<std::size_t> rows;
    rows.reserve(outcome.files.size());
    for (const BatchFileResult& file : outcome.files)
        rows.push_back(file.row);
    return rows;
}
