// SPDX-License-Identifier: GPL-3.0-or-later
// The fields filled from the file's ID3v2 tag in the editing flow: as the
// user's own edits, nothing written until the user writes.
#include "id3v2_tag.h"
#include "plain_fitter.h"
#include "session_fixture.h"
#include "tag_record.h"

namespace {

std::string latin1Frame(const std::string& id, const std::string& text)
{
    const std::string body = '\0' + text;
    const auto size = static_cast<unsigned char>(body.size());
    return id + std::string("\0\0\0", 3) + static_cast<char>(size) + std::string(2, '\0') + body;
}

// A version 2.3 tag of Latin-1 frames, made byte by byte.
std::string id3v2Tag(const std::string& title, const std::string& comment, const std::string& track)
{
    std::string frames = latin1Frame("TIT2", title) + latin1Frame("TPE1", "Artist 2") + latin1Frame("TCON", "Rock");
    frames += latin1Frame("COMM", std::string("eng", 3) + '\0' + comment);
    if (!track.empty())
        frames += latin1Frame("TRCK", track);
    const auto size = static_cast<unsigned char>(frames.size());
    return std::string("ID3\x03\x00\x00\x00\x00", 8) + static_cast<char>(size >> 7) + static_cast<char>(size & 0x7F) + frames;
}

const std::string c30(30, 'c');

TEST_F(SessionQuestions, TheId3v2TagFillsTheFieldsAndNothingIsWritten)
{
    const std::string bytes = id3v2Tag("Title 2", "Comment 2", "9/10") + kAudio + withTrack(tagBytes("Title 1"), 5);
    open(bytes);
    ASSERT_TRUE(session.hasId3v2());
    const Id3v2Fill fill = session.fillFromId3v2(plainFitter(session.codePage()));
    EXPECT_EQ(session.text(TagField::Title), "Title 2");
    EXPECT_EQ(session.text(TagField::Artist), "Artist 2");
    EXPECT_EQ(session.text(TagField::Album), "");
    EXPECT_EQ(session.text(TagField::Comment), "Comment 2");
    EXPECT_EQ(session.text(TagField::Genre), "17");
    EXPECT_EQ(session.genreName(), "Rock");
    EXPECT_EQ(session.track(), "9");
    EXPECT_EQ(fill.texts, session.texts());
    EXPECT_TRUE(session.isModified());
    EXPECT_EQ(readFile(mp3), bytes);

    asked.saveAnswers = {false};
    session.openFile(mp3);
    EXPECT_EQ(readFile(mp3), bytes);
    EXPECT_EQ(session.text(TagField::Title), "Title 1");
}

TEST_F(SessionQuestions, TheFilledFieldsAreWrittenWhenTheUserWrites)
{
    open(id3v2Tag("Title 2", "Comment 2", "") + kAudio);
    session.fillFromId3v2(plainFitter(session.codePage()));
    ASSERT_TRUE(session.write());
    const TagContent written = readTag(mp3);
    EXPECT_EQ(written.texts, session.texts());
    EXPECT_EQ(written.track, 0);
    EXPECT_FALSE(session.isModified());
}

// The old track beside the new 30-byte comment, or the new track beside the
// old 30-byte comment, is no conflict to ask about: both come together.
TEST_F(SessionQuestions, TheTrackAndTheCommentComeTogether)
{
    std::string oldTag = tagBytes("Title 1");
    oldTag.replace(97, 30, c30);
    const struct { const char* name; std::string bytes; const char* comment; const char* track; } cases[] = {
        {"a long comment, no track, over a track", id3v2Tag("T", c30, "") + kAudio + withTrack(tagBytes("Old"), 5),
         "cccccccccccccccccccccccccccccc", ""},
        {"a track over a long comment", id3v2Tag("T", c30, "4") + kAudio + oldTag, "cccccccccccccccccccccccccccc", "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.bytes);
        session.fillFromId3v2(plainFitter(session.codePage()));
        EXPECT_EQ(session.text(TagField::Comment), c.comment);
        EXPECT_EQ(session.track(), c.track);
        EXPECT_FALSE(session.hasTrackConflict());
        asked.saveAnswers = {false};
    }
}

TEST_F(SessionQuestions, AFileWithoutId3v2TagChangesNothing)
{
    open(kAudio + tagBytes("Title 1"));
    EXPECT_THROW(session.fillFromId3v2(plainFitter(session.codePage())), Id3v2TagError);
    EXPECT_EQ(session.text(TagField::Title), "Title 1");
    EXPECT_FALSE(session.isModified());
}

// Filled from the same tag again: nothing changed.
TEST_F(SessionQuestions, ATagThatSaysWhatTheFieldsHoldChangesNothing)
{
    open(id3v2Tag("Title 2", "Comment 2", "") + kAudio);
    session.fillFromId3v2(plainFitter(session.codePage()));
    ASSERT_TRUE(session.write());
    session.fillFromId3v2(plainFitter(session.codePage()));
    EXPECT_FALSE(session.isModified());
}

} // namespace
