// SPDX-License-Identifier: GPL-3.0-or-later
// Removing the tag from the editing flow: asked first, exactly the tag's 128
// bytes, and then the fields show an untagged file.
#include "session_fixture.h"

namespace {

TEST_F(SessionQuestions, RemovingAsksFirstThenShowsAnUntaggedFile)
{
    const std::string tagged = kAudio + withTrack(tagBytes("Song"), 5);
    const struct { const char* name; bool changed; bool answer; } cases[] = {
        {"yes", false, true},
        {"no", false, false},
        {"yes, with changes typed", true, true},
        {"no, with changes typed", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedQuestions<> script;
        EditingSession fresh(CodePage(1252), script);
        writeFile(mp3, tagged);
        fresh.openFile(mp3);
        EXPECT_TRUE(fresh.canRemove());
        if (c.changed) {
            fresh.edit(TagField::Title, "Typed");
            fresh.editTrack("8");
        }
        const EditingSession before = fresh;
        script.removeAnswers = {c.answer};
        EXPECT_EQ(fresh.removeTag(), c.answer);
        EXPECT_EQ(script.removeQuestions, 1);
        if (c.answer) {
            EXPECT_EQ(readFile(mp3), kAudio);
            EXPECT_EQ(fresh.texts(), TagTexts{});
            EXPECT_EQ(fresh.track(), "");
            EXPECT_EQ(fresh.genreName(), "");
            EXPECT_FALSE(fresh.isModified());
            EXPECT_FALSE(fresh.canRemove());
        } else {
            EXPECT_EQ(readFile(mp3), tagged);
            EXPECT_EQ(fresh.texts(), before.texts());
            EXPECT_EQ(fresh.track(), before.track());
            EXPECT_EQ(fresh.isModified(), c.changed);
            EXPECT_TRUE(fresh.canRemove());
        }
        EXPECT_TRUE(fresh.canWrite());
        EXPECT_EQ(fresh.filePath(), mp3);
        EXPECT_TRUE(script.unexpected.empty());
    }
}

TEST_F(SessionQuestions, OnlyAFileWithATagCanLoseIt)
{
    EXPECT_FALSE(session.canRemove()); // no file yet
    EXPECT_FALSE(session.removeTag());

    open(kAudio);
    EXPECT_FALSE(session.canRemove());
    EXPECT_FALSE(session.removeTag());
    EXPECT_EQ(asked.removeQuestions, 0);

    session.edit(TagField::Title, "New");
    ASSERT_TRUE(session.write());
    EXPECT_TRUE(session.canRemove()); // written: the file now has a tag

    asked.removeAnswers = {true};
    EXPECT_TRUE(session.removeTag());
    EXPECT_EQ(readFile(mp3), kAudio);
    EXPECT_FALSE(session.canRemove());

    session.edit(TagField::Title, "Again");
    ASSERT_TRUE(session.write());
    EXPECT_EQ(readFile(mp3).size(), kAudio.size() + 128);
    EXPECT_EQ(readTag(mp3).texts[TagField::Title], "Again");

    EXPECT_THROW(session.openFile(dir.file("missing.mp3")), IoError);
    EXPECT_FALSE(session.canRemove()); // nothing is known of a file not read
}

TEST_F(SessionQuestions, AFileThatIsOnlyATagBecomesEmpty)
{
    open(tagBytes("Only"));
    asked.removeAnswers = {true};
    EXPECT_TRUE(session.removeTag());
    EXPECT_EQ(std::filesystem::file_size(pathOf(mp3)), 0u);
    // The next write finds no room for a tag, as in any file that short.
    session.edit(TagField::Title, "New");
    EXPECT_EQ(errorCodeOf([&] { session.write(); }), io_code::NegativeSeek);
    EXPECT_EQ(readFile(mp3), "");
}

TEST_F(SessionQuestions, AFailedRemovalKeepsTheFields)
{
    open(kAudio + tagBytes("Song"));
    session.edit(TagField::Title, "Typed");
    std::filesystem::remove(pathOf(mp3));
    asked.removeAnswers = {true};
    EXPECT_EQ(errorCodeOf([&] { session.removeTag(); }), io_code::FileNotFound);
    EXPECT_EQ(session.text(TagField::Title), "Typed");
    EXPECT_TRUE(session.isModified());
    EXPECT_TRUE(session.canRemove());
}

} // namespace
