// SPDX-License-Identifier: GPL-3.0-or-later
// A session whose every question is answered from a script, on one MP3 file.
#pragma once

#include "editing_session.h"
#include "scripted_answers.h"
#include "tag_io_fixture.h"

#include <vector>

// The answers, and what the questions were told.
struct ScriptedQuestions {
    ScriptedAnswers<> save;
    ScriptedAnswers<> remove;
    ScriptedAnswers<EditingSession::ChangedFileAnswer> changedFile;
    ScriptedAnswers<EditingSession::TrackConflictAnswer> trackConflict;
    std::vector<EditingSession::FileOperation> operations;
    std::vector<EditingSession::TrackConflict> conflicts;
    ScriptedAnswers<> dropEdits;
    ScriptedAnswers<> withoutKeptDate;
    std::vector<EditingSession::FileChange> keptDateChanges;

    EditingSession::Questions questions()
    {
        return {[this] { return save(); }, [this] { return remove(); },
                [this](EditingSession::FileOperation operation) {
                    operations.push_back(operation);
                    return changedFile();
                },
                [this](const EditingSession::TrackConflict& conflict) {
                    conflicts.push_back(conflict);
                    return trackConflict();
                },
                [this] { return dropEdits(); },
                [this](EditingSession::FileChange change) {
                    keptDateChanges.push_back(change);
                    return withoutKeptDate();
                }};
    }
    int unexpected() const
    {
        return save.unexpected + remove.unexpected + changedFile.unexpected + trackConflict.unexpected +
               dropEdits.unexpected + withoutKeptDate.unexpected;
    }
};

class SessionQuestions : public ::testing::Test {
protected:
    TempDir dir;
    const std::string mp3 = dir.file("a.mp3");
    ScriptedQuestions asked;
    EditingSession session{CodePage(1252), asked.questions()};

    void TearDown() override { EXPECT_EQ(asked.unexpected(), 0) << "an unexpected question"; }

    void open(const std::string& bytes)
    {
        writeFile(mp3, bytes);
        session.openFile(mp3);
    }
    // The comment's 30 bytes in the file's last 128.
    std::string commentInFile() const
    {
        const std::string bytes = readFile(mp3);
        return bytes.substr(bytes.size() - 128 + 97, 30);
    }
};

inline std::string padded(const std::string& text, std::size_t width)
{
    return text + std::string(width - text.size(), ' ');
}
