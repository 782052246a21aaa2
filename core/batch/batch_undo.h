// SPDX-License-Identifier: GPL-3.0-or-later
// The way back through one write of the folder: for each file written, the
// step that the one-file undo keeps, so that each is put back byte for byte,
// file by file; a file changed since is refused and the others still go back.
#pragma once

#include "batch_outcome.h"
#include "batch_questions.h"
#include "folder_edits.h"
#include "undo_steps.h"

#include <cstddef>
#include <string>
#include <vector>

class BatchUndo {
public:
    bool empty() const { return files_.empty(); }
    std::size_t size() const { return files_.size(); }

    void add(std::size_t row, std::string path, UndoSteps steps);

    // Puts every file back, then the rows show the files as they are. The
    // steps of the files done or failed end; those not reached (stopped) or
    // left out stay for a later undo. Asks first when the rows
    // hold changes, which the rows put back lose; options.writeId3v2 is not
    // used: a step takes back whatever it wrote.
    BatchOutcome undo(FolderEdits& edits, BatchQuestions& questions, const BatchOptions& options);

private:
    struct File {
        std::size_t row;
        std::string path;
        UndoSteps steps;
    };
    static void putBack(File& file, const FolderEdits& edits, ModificationTime time);
    static void putBackOne(File& file, const FolderEdits& edits, ModificationTime time, BatchFileResult& result);
    std::vector<std::string> pathsWithEdits(const FolderEdits& edits) const;

    std::vector<File> files_;
};
