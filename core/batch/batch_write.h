// SPDX-License-Identifier: GPL-3.0-or-later
// Every changed row of the folder written into its file, as one step, with
// the one-file write's guarantees for each file: the check against what the
// table read, the ID3v1 tag, then the ID3v2 tag when asked, and a failure
// that leaves that file as it was while the next one goes on. Everything
// is asked before anything is written, each question once for the batch.
#pragma once

#include "batch_outcome.h"
#include "batch_questions.h"
#include "batch_undo.h"
#include "both_tags_write.h"
#include "folder_edits.h"
#include "held_files.h"

#include <cstddef>
#include <optional>
#include <vector>

class BatchWrite {
public:
    BatchWrite(FolderEdits& edits, BatchQuestions& questions, BatchOptions options);

    // The rows written then show their files as read; those that failed
    // keep their changes.
    BatchOutcome run();
    // The way back through the files that run wrote.
    BatchUndo takeUndo() { return std::move(undo_); }

private:
    struct Target {
        std::size_t row = 0;
        bool wantsStart = false; // may write the ID3v2 tag: its check sees the start
        SeenFile expected;       // what the file must still be for the write
        std::optional<SeenFile> seen;
        bool dateKeepable = true;
        ModificationTime time = ModificationTime::Update;
        std::optional<Id3v2Changes> changes;
        // The look found the ID3v2 tag cannot be written back: said again.
        std::optional<Id3v2RewriteRefusal> knownRefusal;
    };

    SeenFile see(BinaryFile& file, const Target& target) const;
    void lookAtFiles();
    void lookAt(std::size_t i);
    bool settleChangedFiles();
    void settleKeptDates();
    void prepareId3v2();
    bool askLongText(const EditingQuestions::LongId3v2Text& text);
    void writeFiles();
    void writeFile(std::size_t i);
    void written(std::size_t i, const SeenFile& before, BothTagsWrite& both);
    void fail(std::size_t i, FileFailure failure);
    std::vector<std::string> pathsOf(const std::vector<std::size_t>& targets) const;
    // Neither failed nor left out so far.
    bool stillToWrite(std::size_t i) const { return outcome_.files[i].outcome == FileOutcome::NotReached; }
    void asked();

    FolderEdits& edits_;
    BatchQuestions& questions_;
    BatchOptions options_;
    std::vector<Target> targets_;
    HeldFiles held_;
    BatchOutcome outcome_;
    BatchUndo undo_;
    std::optional<bool> longTextAnswer_;
};
