// SPDX-License-Identifier: GPL-3.0-or-later
// A session whose every question is answered from a script, on one MP3 file.
#pragma once

#include "editing_session.h"
#include "plain_fitter.h"
#include "scripted_questions.h"
#include "tag_io_fixture.h"

class SessionQuestions : public ::testing::Test {
protected:
    TempDir dir;
    const std::string mp3 = dir.file("a.mp3");
    ScriptedQuestions<> asked;
    EditingSession session{CodePage(1252), asked};

    void TearDown() override { EXPECT_TRUE(asked.unexpected.empty()) << "an unexpected " << asked.unexpected.front(); }

    void open(const std::string& bytes)
    {
        writeFile(mp3, bytes);
        session.openFile(mp3);
        lookAtId3v2();
    }
    // What the window's thread reads of the ID3v2 tag after a read or a change.
    void lookAtId3v2() { session.takeId3v2Now(plainFitter(session.codePage())); }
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
