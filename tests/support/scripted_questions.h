// SPDX-License-Identifier: GPL-3.0-or-later
// Answers to the editing session's questions, given in advance, and what each
// question was told. A question nobody expected is named in unexpected and
// gets the answer that changes nothing. Questions is the interface answered:
// the window's tests put their desktop's own questions beside these, and
// their names in a list of theirs.
#pragma once

#include "editing_questions.h"
#include "scripted_answers.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

template <class Questions = EditingQuestions, class Names = std::vector<std::string>>
class ScriptedQuestions : public Questions, public ScriptedAnswers<Names> {
public:
    using FileOperation = EditingQuestions::FileOperation;
    using ChangedFileAnswer = EditingQuestions::ChangedFileAnswer;
    using TrackConflict = EditingQuestions::TrackConflict;
    using TrackConflictAnswer = EditingQuestions::TrackConflictAnswer;
    using FileChange = EditingQuestions::FileChange;
    using LongId3v2Text = EditingQuestions::LongId3v2Text;

    std::deque<bool> saveAnswers;
    int saveQuestions = 0;
    std::deque<bool> removeAnswers;
    int removeQuestions = 0;
    std::deque<ChangedFileAnswer> changedFileAnswers;
    std::vector<FileOperation> changedFileQuestions;
    std::deque<TrackConflictAnswer> trackConflictAnswers;
    std::vector<TrackConflict> trackConflicts; // bytes in the session's page
    std::deque<bool> dropEditsAnswers;
    int dropEditsQuestions = 0;
    std::deque<bool> withoutKeptDateAnswers;
    std::vector<FileChange> keptDateChanges;
    std::deque<bool> longId3v2TextAnswers;
    std::vector<LongId3v2Text> longId3v2Texts;

    bool askSaveTags() override
    {
        ++saveQuestions;
        return this->next(saveAnswers, "save question").value_or(EditingQuestions::askSaveTags());
    }
    bool askRemoveTag() override
    {
        ++removeQuestions;
        return this->next(removeAnswers, "remove question").value_or(EditingQuestions::askRemoveTag());
    }
    ChangedFileAnswer askAboutChangedFile(FileOperation operation) override
    {
        changedFileQuestions.push_back(operation);
        return this->next(changedFileAnswers, "changed-file question")
            .value_or(EditingQuestions::askAboutChangedFile(operation));
    }
    TrackConflictAnswer askAboutTrackConflict(const TrackConflict& conflict, const CodePage& page) override
    {
        trackConflicts.push_back(conflict);
        return this->next(trackConflictAnswers, "track question")
            .value_or(EditingQuestions::askAboutTrackConflict(conflict, page));
    }
    bool askDropEdits() override
    {
        ++dropEditsQuestions;
        return this->next(dropEditsAnswers, "drop-edits question").value_or(EditingQuestions::askDropEdits());
    }
    bool askToChangeWithoutKeptDate(FileChange change) override
    {
        keptDateChanges.push_back(change);
        return this->next(withoutKeptDateAnswers, "kept-date question")
            .value_or(EditingQuestions::askToChangeWithoutKeptDate(change));
    }

    bool askToWriteLongId3v2Text(const LongId3v2Text& text, const CodePage& page) override
    {
        longId3v2Texts.push_back(text);
        return this->next(longId3v2TextAnswers, "long ID3v2 text question")
            .value_or(EditingQuestions::askToWriteLongId3v2Text(text, page));
    }

};
