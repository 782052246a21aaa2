// SPDX-License-Identifier: GPL-3.0-or-later
// The fields the user changed written into the ID3v2 tag beside the ID3v1
// write, when asked: the frames of the others as they were, the checks and
// the way back over both tags.
#include "file_times.h"
#include "id3v2_bytes.h"
#include "id3v2_reading.h"
#include "plain_fitter.h"
#include "session_fixture.h"
#include "undo_refused.h"

#include <functional>

#ifndef _WIN32
#include "file_size_limit.h"
#endif

namespace {

std::string frame(const std::string& id, const std::string& body) { return id3v2Frame(3, id, body); }

const std::string kTitleFrame = frame("TIT2", latin1Text("Old title"));
// UTF-16 big-endian, which TagLib's own save would turn little-endian.
const std::string kArtistFrame = frame("TPE1", std::string("\x02\x00O\x00l\x00\x64", 7));
const std::string kTrackFrame = frame("TRCK", latin1Text("3/12"));
const std::string kCommentFrame = frame("COMM", latin1Text(std::string("deu\0Alt", 7)));

// A version 2.3 tag of five frames and the padding given.
std::string v23Tag(std::size_t padding)
{
    return id3v2TagOf(3, kTitleFrame + kArtistFrame + frame("TCON", latin1Text("(17)Rock")) + kCommentFrame +
                             kTrackFrame + std::string(padding, '\0'));
}

std::optional<std::string> id3v2TextOf(const std::string& path, Id3v2Text text)
{
    const std::optional<Id3v2Frame> frame = readId3v2Texts(path)[text];
    return frame ? std::optional(frame->utf8) : std::nullopt;
}

class SessionId3v2Write : public SessionQuestions {
protected:
    const std::string tag = v23Tag(200);
    const std::string bytes = tag + kAudio + tagBytes("Old title");

    void openWithOption(const std::string& fileBytes, bool option = true)
    {
        open(fileBytes);
        session.setWriteId3v2(option);
    }
};

struct FieldCase {
    const char* name;
    std::function<void(EditingSession&)> edit;
    Id3v2Text text;
    std::optional<std::string> written; // nullopt: no frame left
};

class EachFieldWritten : public SessionId3v2Write, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(EachFieldWritten, IntoItsFrameWithTheOptionOnAndNotOff)
{
    const FieldCase& c = GetParam();
    for (const bool option : {false, true}) {
        SCOPED_TRACE(option ? "on" : "off");
        openWithOption(bytes, option);
        ASSERT_TRUE(session.canWriteId3v2());
        c.edit(session);
        ASSERT_TRUE(session.write());
        if (!option) {
            EXPECT_EQ(readFile(mp3).substr(0, tag.size()), tag);
            EXPECT_FALSE(session.lastId3v2Write());
            continue;
        }
        EXPECT_EQ(session.lastId3v2Write(), Id3v2WriteOutcome::InPlace);
        EXPECT_EQ(id3v2TextOf(mp3, c.text), c.written);
        EXPECT_EQ(readFile(mp3).size(), bytes.size()) << "the padding holds the change";
        EXPECT_EQ(readFile(mp3).substr(tag.size(), kAudio.size()), kAudio);
        EXPECT_EQ(readTag(mp3).texts, session.texts());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, EachFieldWritten,
    ::testing::Values(
        // CP1252 has no "Ł": the ID3v1 tag gets "L", the ID3v2 tag the text the user sees.
        FieldCase{"title_in_unicode", [](EditingSession& s) { s.edit(TagField::Title, "Lodz", "Łódź"); },
                  Id3v2Text::Title, "Łódź"},
        FieldCase{"artist_without_unicode", [](EditingSession& s) { s.edit(TagField::Artist, "Caf\xE9"); },
                  Id3v2Text::Artist, "Café"},
        FieldCase{"album_new_frame", [](EditingSession& s) { s.edit(TagField::Album, "New album"); },
                  Id3v2Text::Album,
                  "New album"},
        FieldCase{"year", [](EditingSession& s) { s.edit(TagField::Year, "2001"); }, Id3v2Text::Year, "2001"},
        FieldCase{"comment", [](EditingSession& s) { s.edit(TagField::Comment, "Neu"); }, Id3v2Text::Comment,
                  "Neu"},
        FieldCase{"genre_by_name", [](EditingSession& s) { s.edit(TagField::Genre, "9"); }, Id3v2Text::Genre,
                  "Metal"},
        FieldCase{"genre_without_a_name_leaves_the_frame", [](EditingSession& s) {
                      s.edit(TagField::Genre, "200");
                      s.edit(TagField::Album, "New album");
                  },
                  Id3v2Text::Genre, "(17)Rock"},
        FieldCase{"track_keeps_total", [](EditingSession& s) { s.editTrack("7"); }, Id3v2Text::Track, "7/12"},
        FieldCase{"emptied_title_removes_its_frame", [](EditingSession& s) { s.edit(TagField::Title, ""); },
                  Id3v2Text::Title, std::nullopt},
        FieldCase{"emptied_track_removes_its_frame", [](EditingSession& s) {
                      s.editTrack("5");
                      s.editTrack("");
                  }, Id3v2Text::Track,
                  std::nullopt}),
    [](const auto& param) { return std::string(param.param.name); });

// Bytes the same in the page, a new text for the user: only the ID3v2 tag changes.
TEST_F(SessionId3v2Write, ANewUnicodeTextOverTheSameBytesIsWritten)
{
    openWithOption(bytes);
    session.edit(TagField::Title, "Lodz", "Lodz");
    session.edit(TagField::Title, "Lodz", "Łodz");
    ASSERT_TRUE(session.write());
    EXPECT_EQ(id3v2TextOf(mp3, Id3v2Text::Title), "Łodz");
}

TEST_F(SessionId3v2Write, FieldsNotChangedKeepTheirFramesByteForByte)
{
    openWithOption(bytes);
    session.edit(TagField::Album, "Album");
    ASSERT_TRUE(session.write());
    const std::string after = readFile(mp3);
    for (const std::string& kept : {kTitleFrame, kArtistFrame, kCommentFrame, kTrackFrame})
        EXPECT_NE(after.find(kept), std::string::npos);
    EXPECT_NE(after.find("(17)Rock"), std::string::npos);
}

// The fill cuts a long title to 30 bytes: written back, it would cut the
// frame. The artist the user then typed goes in.
TEST_F(SessionId3v2Write, WhatTheFillSetIsNotWritten)
{
    const std::string longTitle(45, 't');
    const std::string titleFrame = frame("TIT2", latin1Text(longTitle));
    openWithOption(id3v2TagOf(3, titleFrame + std::string(100, '\0')) + kAudio);
    session.fillFromId3v2(plainFitter(session.codePage()));
    ASSERT_EQ(session.text(TagField::Title), std::string(30, 't'));
    session.edit(TagField::Artist, "Typed");
    ASSERT_TRUE(session.write());
    EXPECT_EQ(id3v2TextOf(mp3, Id3v2Text::Title), longTitle);
    EXPECT_EQ(id3v2TextOf(mp3, Id3v2Text::Artist), "Typed");
    EXPECT_NE(readFile(mp3).find(titleFrame), std::string::npos);
}

// A title longer in ID3v2 than the ID3v1 field shows, one typo mended in
// the field's cut form: the frame would lose its end.
TEST_F(SessionId3v2Write, AFrameLongerThanItsFieldTakesTheFieldOnlyWhenTheUserSaysSo)
{
    const std::string longTitle = "Une chanson au titre bien trop lnog pour l'ID3v1";
    const std::string mended = "Une chanson au titre bien trop";
    const std::string fileBytes =
        id3v2TagOf(3, frame("TIT2", latin1Text(longTitle)) + kArtistFrame + std::string(100, '\0')) + kAudio;
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer ? "yes" : "no");
        openWithOption(fileBytes);
        asked.longId3v2Texts.clear();
        asked.longId3v2TextAnswers = {answer};
        session.edit(TagField::Title, mended);
        session.edit(TagField::Artist, "Short");
        ASSERT_TRUE(session.write());
        ASSERT_EQ(asked.longId3v2Texts.size(), 1u) << "the short artist asks nothing";
        EXPECT_EQ(asked.longId3v2Texts[0].field, TagField::Title);
        EXPECT_EQ(asked.longId3v2Texts[0].fieldText, mended);
        EXPECT_EQ(asked.longId3v2Texts[0].frameText, longTitle);
        EXPECT_EQ(id3v2TextOf(mp3, Id3v2Text::Title), answer ? mended : longTitle);
        EXPECT_EQ(id3v2TextOf(mp3, Id3v2Text::Artist), "Short");
        EXPECT_EQ(readTag(mp3).texts[TagField::Title], mended);
    }
}

// A text longer than the ID3v1 field, handed down by the window, goes into
// the frame whole with no question: nothing of the frame is lost.
TEST_F(SessionId3v2Write, ALongTextOfTheUserGoesInWhole)
{
    const std::string longTitle = "Un titre de plus de trente caract\xC3\xA8res, entier dans l'ID3v2";
    openWithOption(bytes);
    session.edit(TagField::Title, std::string(30, 'U'), longTitle);
    ASSERT_TRUE(session.write());
    EXPECT_EQ(id3v2TextOf(mp3, Id3v2Text::Title), longTitle);
    EXPECT_TRUE(asked.longId3v2Texts.empty());
}

TEST_F(SessionId3v2Write, ARefusedTagIsNeverWrittenAndTheId3v1WriteGoesOn)
{
    const std::string compressed =
        id3v2TagOf(3, frame("TIT2", latin1Text("x")) + id3v2Frame(3, "TPE1", std::string(8, 'z'), 0x0080));
    const struct {
        const char* name;
        std::string tag;
        Id3v2RewriteRefusal why;
    } cases[] = {
        {"v2.2", id3v2TagOf(2, id3v2Frame(2, "TT2", latin1Text("Old"))), Id3v2RewriteRefusal::Version22},
        {"compressed", compressed, Id3v2RewriteRefusal::Compressed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openWithOption(c.tag + kAudio + tagBytes("Old"));
        EXPECT_TRUE(session.hasId3v2());
        EXPECT_FALSE(session.canWriteId3v2());
        EXPECT_EQ(session.id3v2Refusal(), c.why);
        session.edit(TagField::Title, "New");
        ASSERT_TRUE(session.write());
        EXPECT_FALSE(session.lastId3v2Write());
        EXPECT_EQ(readFile(mp3), c.tag + kAudio + tagBytes("New"));
    }
}

// A tag that only its frames' contents and TagLib's own reading show to be
// unsafe is refused at the write: the ID3v1 write goes on, the ID3v2 tag
// stays byte for byte, and the box says why from then on.
TEST_F(SessionId3v2Write, ATagThatTagLibReadsOtherwiseIsRefusedAtTheWrite)
{
    // TagLib stops at the frame of no data and loses the title.
    const std::string refused = id3v2TagOf(3, frame("TSIZ", "") + kTitleFrame + std::string(50, '\0'));
    openWithOption(refused + kAudio + tagBytes("Old"));
    EXPECT_TRUE(session.canWriteId3v2());
    session.edit(TagField::Title, "New");
    ASSERT_TRUE(session.write());
    EXPECT_FALSE(session.lastId3v2Write());
    EXPECT_EQ(readFile(mp3), refused + kAudio + tagBytes("New"));
    EXPECT_EQ(session.id3v2Refusal(), Id3v2RewriteRefusal::FramesDisagree);
    EXPECT_EQ(session.lastId3v2Refusal(), Id3v2RewriteRefusal::FramesDisagree);
    EXPECT_FALSE(session.canWriteId3v2());
}

TEST_F(SessionId3v2Write, UndoTakesBackATagThatGrewWithTheId3v1Change)
{
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "date kept" : "date updated");
        const std::string tight = v23Tag(0) + kAudio + tagBytes("Old title");
        writeFile(mp3, tight);
        setModificationTimeOf(mp3, pastTime());
        session.setKeepModificationTime(keep);
        session.openFile(mp3);
        lookAtId3v2();
        session.setWriteId3v2(true);
        session.edit(TagField::Title, "A longer title");
        session.editTrack("4");
        ASSERT_TRUE(session.write());
        EXPECT_EQ(session.lastId3v2Write(), Id3v2WriteOutcome::NewFile);
        ASSERT_GT(readFile(mp3).size(), tight.size());
        EXPECT_EQ(id3v2TextOf(mp3, Id3v2Text::Title), "A longer title");
        // A second step on top, through the padding the first one left.
        session.edit(TagField::Artist, "Second");
        ASSERT_TRUE(session.write());
        EXPECT_EQ(session.lastId3v2Write(), Id3v2WriteOutcome::InPlace);

        ASSERT_TRUE(session.undo());
        EXPECT_EQ(id3v2TextOf(mp3, Id3v2Text::Artist), "Old");
        EXPECT_EQ(session.text(TagField::Artist), "Artist");
        ASSERT_TRUE(session.undo());
        EXPECT_EQ(readFile(mp3), tight);
        EXPECT_EQ(session.text(TagField::Title), "Old title");
        EXPECT_TRUE(session.canWriteId3v2());
        if (keep) {
            EXPECT_EQ(modificationTimeOf(mp3), pastTime());
        }
        EXPECT_FALSE(session.undoableOperation());
    }
}

// Another tagger rewrote a frame in place and kept the date: the file's
// size, date and end are the same.
TEST_F(SessionId3v2Write, AnOutsideChangeToTheId3v2TagIsCaught)
{
    openWithOption(bytes);
    const FileTime time = modificationTimeOf(mp3);
    std::string changed = bytes;
    changed.replace(changed.find("Old title"), 9, "Odd title");

    session.edit(TagField::Artist, "Mine");
    writeFile(mp3, changed);
    setModificationTimeOf(mp3, time);
    asked.changedFileAnswers = {EditingQuestions::ChangedFileAnswer::Cancel};
    EXPECT_FALSE(session.write());
    EXPECT_EQ(readFile(mp3), changed);
    ASSERT_EQ(asked.changedFileQuestions.size(), 1u);

    // Undo of a write after which another tagger changed the ID3v2 tag.
    asked.saveAnswers = {false};
    openWithOption(bytes);
    session.edit(TagField::Artist, "Mine");
    ASSERT_TRUE(session.write());
    std::string written = readFile(mp3);
    const FileTime writtenTime = modificationTimeOf(mp3);
    written.replace(written.find("Old title"), 9, "Odd title");
    writeFile(mp3, written);
    setModificationTimeOf(mp3, writtenTime);
    EXPECT_THROW(session.undo(), UndoRefused);
    EXPECT_EQ(readFile(mp3), written);
}

#ifndef _WIN32
// The disk fills while the grown tag's new file is written: the ID3v1 tag,
// already written at the end, goes back too.
TEST_F(SessionId3v2Write, AFailedId3v2WriteLeavesBothTagsAsTheyWere)
{
    const std::string tight = v23Tag(0) + kAudio + tagBytes("Old title");
    openWithOption(tight);
    session.edit(TagField::Title, "A longer title");
    {
        FileSizeLimit limit(tight.size());
        EXPECT_THROW(session.write(), IoError);
    }
    EXPECT_EQ(readFile(mp3), tight);
    EXPECT_TRUE(session.isModified());
    EXPECT_FALSE(session.undoableOperation());
}
#endif

} // namespace
