// SPDX-License-Identifier: GPL-3.0-or-later
// What a write or an undo of the folder asks, once for all its files, never
// once per file: the window asks it on the desktop, tests from a script.
// Each answer left to this class is the one that changes nothing.
#pragma once

#include "code_page.h"
#include "editing_questions.h"

#include <string>
#include <vector>

class BatchQuestions {
public:
    enum class ChangedFilesAnswer { Cancel, LeaveOut, WriteAnyway };

    virtual ~BatchQuestions() = default;

    // These files (UTF-8 paths) are no longer as the table read them.
    virtual ChangedFilesAnswer askAboutChangedFiles(const std::vector<std::string>& /*paths*/)
    {
        return ChangedFilesAnswer::Cancel;
    }
    // The date is to be kept, and these files' cannot be: they belong to
    // another user. True changes them without keeping it; false leaves them out.
    virtual bool askToChangeWithoutKeptDate(EditingQuestions::FileChange, const std::vector<std::string>& /*paths*/)
    {
        return false;
    }
    // The first changed field met whose ID3v2 frame holds more than the
    // field can: the answer holds for every such frame of the batch.
    virtual bool askToWriteLongId3v2Texts(const EditingQuestions::LongId3v2Text&, const CodePage& /*page*/)
    {
        return false;
    }
    // Before an undo over rows that hold changes not written: true drops them.
    virtual bool askDropEdits(const std::vector<std::string>& /*paths*/) { return false; }
};
