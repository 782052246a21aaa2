// SPDX-License-Identifier: GPL-3.0-or-later
// How a write or an undo of the folder went, file by file, for the summary
// the window shows at the end; and what it is told to do on its way.
#pragma once

#include "id3v2_rewrite.h"
#include "id3v2_writing.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct BatchOptions {
    bool keepModificationTime = false;
    // The fields typed into a row also go into the file's ID3v2 tag, when
    // its look has come and found it can be written.
    bool writeId3v2 = false;
    // Checked between two files: true stops before the next.
    std::function<bool()> stop;
    // After each file: how many are done, of how many.
    std::function<void(std::size_t done, std::size_t total)> progress;
};

enum class FileOutcome { Done, Failed, LeftOut, NotReached };

struct FileFailure {
    enum class Kind {
        Io,           // ioCode says which
        KeptDate,     // the date could no longer be kept
        ChangedSince, // another program changed the file meanwhile
    };
    Kind kind = Kind::Io;
    int ioCode = 0;
    bool operator==(const FileFailure&) const = default;
};

struct BatchFileResult {
    std::size_t row = 0;
    std::string path;
    FileOutcome outcome = FileOutcome::NotReached;
    std::optional<FileFailure> failure;
    // Done, but the ID3v2 tag left alone: why it could not be written back,
    // or the write's own refusal.
    std::optional<Id3v2RewriteRefusal> id3v2Refusal;
    std::optional<Id3v2WriteOutcome> id3v2Write;
};

inline BatchFileResult fileResult(std::size_t row, std::string path, FileOutcome outcome = FileOutcome::NotReached,
                                  std::optional<FileFailure> failure = std::nullopt)
{
    BatchFileResult result;
    result.row = row;
    result.path = std::move(path);
    result.outcome = outcome;
    result.failure = failure;
    return result;
}

struct BatchOutcome {
    // The user stopped it at a question: nothing was changed.
    bool cancelled = false;
    std::vector<BatchFileResult> files;
};
