// SPDX-License-Identifier: GPL-3.0-or-later
// A folder of MP3 files made by hand in a temporary folder, its table, and
// the batch's questions answered from a script.
#pragma once

#include "batch_questions.h"
#include "folder_edits.h"
#include "scripted_answers.h"
#include "tag_io_fixture.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

class ScriptedBatchQuestions : public BatchQuestions, public ScriptedAnswers<> {
public:
    std::deque<ChangedFilesAnswer> changedFilesAnswers;
    std::vector<std::vector<std::string>> changedFilesAsked;
    std::deque<bool> withoutKeptDateAnswers;
    std::vector<std::vector<std::string>> keptDateAsked;
    std::deque<bool> longTextAnswers;
    std::vector<EditingQuestions::LongId3v2Text> longTextsAsked;
    std::deque<bool> dropEditsAnswers;
    std::vector<std::vector<std::string>> dropEditsAsked;

    ChangedFilesAnswer askAboutChangedFiles(const std::vector<std::string>& paths) override
    {
        changedFilesAsked.push_back(paths);
        // With no scripted answer the question is refused, here by Cancel and in the others by
        // false, so a forgotten script does not let a change through.
        return next(changedFilesAnswers, "changed-files question").value_or(ChangedFilesAnswer::Cancel);
    }
    bool askToChangeWithoutKeptDate(EditingQuestions::FileChange, const std::vector<std::string>& paths) override
    {
        keptDateAsked.push_back(paths);
        return next(withoutKeptDateAnswers, "kept-date question").value_or(false);
    }
    bool askToWriteLongId3v2Texts(const EditingQuestions::LongId3v2Text& text, const CodePage&) override
    {
        // The text is kept whole for the test to compare; the code page is ignored.
        longTextsAsked.push_back(text);
        return next(longTextAnswers, "long ID3v2 text question").value_or(false);
    }
    bool askDropEdits(const std::vector<std::string>& paths) override
    {
        dropEditsAsked.push_back(paths);
        return next(dropEditsAnswers, "drop-edits question").value_or(false);
    }

};

class FolderFixture : public ::testing::Test {
protected:
    TempDir dir;
    ScriptedBatchQuestions asked;
    FolderEdits edits{CodePage(1252)};
    std::vector<std::string> paths;

    void TearDown() override
    {
        // front() is evaluated only when the check fails, so it is not called on an empty list.
        EXPECT_TRUE(asked.unexpected.empty()) << "an unexpected " << asked.unexpected.front();
    }

    // The file made and read into a row of its own; its index.
    std::size_t add(const std::string& name, const std::string& bytes)
    {
        // The path is stored first, and the file must exist before readFolderRow reads it.
        paths.push_back(dir.file(name));
        writeFile(paths.back(), bytes);
        return edits.addRow(readFolderRow(paths.back()));
    }
    // Files a.mp3, b.mp3 ... each with a tag titled by its letter.
    void addFiles(int count)
    {
        for (int i = 0; i < count; ++i) {
            // 0 gives "a" and 2 gives "c", so a count above 26 would run past the letters.
            const std::string letter(1, static_cast<char>('a' + i));
            // The tag bytes go after the audio, at the end of the file.
            add(letter + ".mp3", kAudio + tagBytes(letter));
        }
    }
    std::vector<std::string> contents() const
    {
        std::vector<std::string> bytes;
        // In the order the files were added, so two results can be compared whole.
        for (const std::string& path : paths)
            bytes.push_back(readFile(path));
        return bytes;
    }
};
