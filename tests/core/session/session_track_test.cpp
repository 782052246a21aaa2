// SPDX-License-Identifier: GPL-3.0-or-later
// The track number in the editing flow: read, shown, typed and written; and
// a track and a comment that cannot both fit never lose either in silence.
#include "int_conversion.h"
#include "session_fixture.h"
#include "track_number.h"

#include <optional>

namespace {

using Answer = EditingSession::TrackConflictAnswer;

const std::string c28(28, 'c');

std::string tagWithComment(const std::string& comment)
{
    std::string tag = tagBytes("Song");
    tag.replace(97, 30, padded(comment, 30));
    return tag;
}

TEST_F(SessionQuestions, TheFilesTrackIsShownWithTheCommentsLimit)
{
    const struct { const char* name; std::string bytes; std::string track; std::string comment; std::size_t limit; } cases[] = {
        {"ID3v1.0", kAudio + tagBytes("Song"), "", "Comment", 30},
        {"ID3v1.1", kAudio + withTrack(tagBytes("Song"), 5), "5", "Comment", 28},
        {"track 255", kAudio + withTrack(tagBytes("Song"), 255), "255", "Comment", 28},
        {"28 bytes beside the track", kAudio + withTrack(tagWithComment(c28), 7), "7", c28, 28},
        {"a zero after the zero is no track", kAudio + withTrack(tagBytes("Song"), 0), "", "Comment", 30},
        {"30 bytes", kAudio + tagWithComment(c28 + "XY"), "", c28 + "XY", 30},
        {"no tag", kAudio, "", "", 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.bytes);
        EXPECT_EQ(session.track(), c.track);
        EXPECT_EQ(session.text(TagField::Comment), c.comment);
        EXPECT_EQ(session.commentLimit(), c.limit);
        EXPECT_FALSE(session.hasTrackConflict());
        EXPECT_FALSE(session.isModified());
    }
    EXPECT_EQ(asked.trackConflicts.size(), 0u);
    open(kAudio + withTrack(tagBytes("Song"), 5));
    EXPECT_THROW(session.openFile(dir.file("missing.mp3")), IoError);
    EXPECT_EQ(session.track(), ""); // nothing of the last file after a failed read
}

TEST_F(SessionQuestions, TheTrackTypedIsWrittenAsID3v11OrID3v10)
{
    const struct { const char* name; int inFile; std::optional<std::string> typed; std::string field; int written; } cases[] = {
        {"none stays none", 0, std::nullopt, padded("Comment", 30), 0},
        {"a track added", 0, "7", padded("Comment", 28) + '\0' + '\x07', 7},
        {"leading zeros", 0, "007", padded("Comment", 28) + '\0' + '\x07', 7},
        {"the file's track kept", 5, std::nullopt, padded("Comment", 28) + '\0' + '\x05', 5},
        {"changed", 5, "255", padded("Comment", 28) + '\0' + '\xFF', 255},
        {"emptied", 5, "", padded("Comment", 30), 0},
        {"zero is none", 5, "0", padded("Comment", 30), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string tag = tagBytes("Song");
        open(kAudio + (c.inFile != 0 ? withTrack(tag, static_cast<unsigned char>(c.inFile)) : tag));
        session.edit(TagField::Title, "New");
        if (c.typed)
            session.editTrack(*c.typed);
        EXPECT_TRUE(session.write());
        EXPECT_EQ(commentInFile(), c.field);
        EXPECT_EQ(readTag(mp3).track, c.written);
        EXPECT_EQ(session.track(), c.typed.value_or(trackText(static_cast<std::uint8_t>(c.inFile)))); // not read back
        EXPECT_FALSE(session.isModified());
    }
    EXPECT_EQ(asked.trackConflicts.size(), 0u);
}

TEST_F(SessionQuestions, ATrackThatIsNoNumberOrAbove255IsRefusedWhole)
{
    open(kAudio + withTrack(tagBytes("Song"), 5));
    const struct { const char* text; bool aboveRange; } cases[] = {
        {"256", true}, {"1000", true}, {"1a", false}, {"-1", false}, {" 7", false}, {"$10", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            session.editTrack(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const TrackRangeError& e) {
            EXPECT_TRUE(c.aboveRange);
            EXPECT_EQ(e.text(), c.text);
        } catch (const ConvertError& e) {
            EXPECT_FALSE(c.aboveRange);
            EXPECT_EQ(e.text(), c.text);
        }
        EXPECT_EQ(session.track(), "5");
        EXPECT_FALSE(session.isModified());
    }
    session.editTrack("12\r\n34"); // one line, as every field
    EXPECT_EQ(session.track(), "12");
    EXPECT_TRUE(session.isModified());
}

struct Step {
    bool isTrack;
    std::string text;
};
Step comment(const std::string& text) { return {false, text}; }
Step track(const std::string& text) { return {true, text}; }

// Every way the comment passes 28 bytes beside a track, and a track set
// beside a longer comment: asked once for each conflict, on the edit that
// starts it, and settled as the user chose.
TEST_F(SessionQuestions, ATrackAndALongCommentAskOnceAndKeepWhatTheUserChose)
{
    const struct {
        const char* name;
        int inFile;
        std::vector<Step> steps;
        std::vector<Answer> answers;
        std::string comment;
        std::string track;
        bool lasts;
    } cases[] = {
        {"29 bytes pasted beside a track, shortened", 5, {comment(c28 + "X")}, {Answer::ShortenComment}, c28, "5", false},
        {"30 bytes picked beside a track, track dropped", 5, {comment(c28 + "XY")}, {Answer::DropTrack}, c28 + "XY", "", false},
        {"an entry longer than the field, shortened", 5, {comment(c28 + "XYZZY")}, {Answer::ShortenComment}, c28, "5", false},
        {"a track typed beside 30 bytes, shortened", 0, {comment(c28 + "XY"), track("1")}, {Answer::ShortenComment}, c28, "1", false},
        {"a track typed beside 29 bytes, dropped, typed again", 0, {comment(c28 + "X"), track("1"), track("2")},
         {Answer::DropTrack, Answer::DropTrack}, c28 + "X", "", false},
        {"undecided: the keys typed while it lasts ask nothing", 0,
         {comment(c28 + "XY"), track("1"), track("12"), track("123"), comment(c28 + "X")}, {Answer::Undecided},
         c28 + "X", "123", true},
        {"ended by the user, then started again", 5, {comment(c28 + "XY"), comment(c28), comment(c28 + "X")},
         {Answer::Undecided, Answer::ShortenComment}, c28, "5", false},
        {"ended by clearing the track, then started again", 5, {comment(c28 + "XY"), track(""), track("3")},
         {Answer::Undecided, Answer::DropTrack}, c28 + "XY", "", false},
        {"track 0 is none", 0, {comment(c28 + "XY"), track("0")}, {}, c28 + "XY", "0", false},
        {"a line break ends the comment first", 5, {comment(c28 + "\nXY")}, {}, c28, "5", false},
        {"28 bytes fit", 5, {comment(c28)}, {}, c28, "5", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedQuestions<> script;
        EditingSession fresh(CodePage(1252), script);
        const std::string tag = tagBytes("Song");
        writeFile(mp3, kAudio + (c.inFile != 0 ? withTrack(tag, static_cast<unsigned char>(c.inFile)) : tag));
        fresh.openFile(mp3);
        script.trackConflictAnswers.assign(c.answers.begin(), c.answers.end());
        for (const Step& step : c.steps) {
            if (step.isTrack)
                fresh.editTrack(step.text);
            else
                fresh.edit(TagField::Comment, step.text);
        }
        EXPECT_EQ(script.trackConflicts.size(), c.answers.size());
        EXPECT_TRUE(script.unexpected.empty());
        EXPECT_EQ(fresh.text(TagField::Comment), c.comment);
        EXPECT_EQ(fresh.track(), c.track);
        EXPECT_EQ(fresh.hasTrackConflict(), c.lasts);
        EXPECT_TRUE(fresh.isModified());
    }
}

TEST_F(SessionQuestions, TheQuestionSaysWhatWouldBeLost)
{
    open(kAudio + withTrack(tagBytes("Song"), 9));
    asked.trackConflictAnswers = {Answer::Undecided};
    session.edit(TagField::Comment, c28 + "XY");
    ASSERT_EQ(asked.trackConflicts.size(), 1u);
    EXPECT_EQ(asked.trackConflicts[0].commentEnd, "XY");
    EXPECT_EQ(asked.trackConflicts[0].track, "9");
}

// The write asks again about a conflict left undecided; while it lasts,
// nothing is written.
TEST_F(SessionQuestions, AWriteSettlesAConflictLeftUndecided)
{
    const struct { const char* name; Answer atWrite; bool written; std::string field; std::string comment; std::string track; } cases[] = {
        {"undecided again", Answer::Undecided, false, padded("Comment", 28) + '\0' + '\x05', c28 + "XY", "5"},
        {"shortened", Answer::ShortenComment, true, c28 + '\0' + '\x05', c28, "5"},
        {"track dropped", Answer::DropTrack, true, c28 + "XY", c28 + "XY", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedQuestions<> script;
        EditingSession fresh(CodePage(1252), script);
        writeFile(mp3, kAudio + withTrack(tagBytes("Song"), 5));
        fresh.openFile(mp3);
        script.trackConflictAnswers = {Answer::Undecided, c.atWrite};
        fresh.edit(TagField::Comment, c28 + "XY");
        EXPECT_EQ(fresh.write(), c.written);
        EXPECT_EQ(script.trackConflicts.size(), 2u);
        EXPECT_EQ(commentInFile(), c.field);
        EXPECT_EQ(fresh.text(TagField::Comment), c.comment);
        EXPECT_EQ(fresh.track(), c.track);
        EXPECT_EQ(fresh.isModified(), !c.written);
        EXPECT_TRUE(script.unexpected.empty());
    }
}

// "&Oui" to the save question, then no answer about the track: the open and
// the close stop where they are, and nothing is lost.
TEST_F(SessionQuestions, AnUndecidedConflictStopsTheOpenAndTheClose)
{
    const std::string other = dir.file("other.mp3");
    writeFile(other, kAudio + tagBytes("Other"));
    open(kAudio + withTrack(tagBytes("Song"), 5));
    asked.trackConflictAnswers = {Answer::Undecided, Answer::Undecided, Answer::Undecided, Answer::Undecided};
    session.edit(TagField::Comment, c28 + "XY");

    asked.saveAnswers = {true};
    int chooserCalls = 0;
    session.open([&] {
        ++chooserCalls;
        return std::optional<std::string>(other);
    });
    EXPECT_EQ(chooserCalls, 0);
    asked.saveAnswers = {true};
    session.openFile(other);
    asked.saveAnswers = {true};
    EXPECT_FALSE(session.close());

    EXPECT_EQ(session.filePath(), mp3);
    EXPECT_EQ(session.text(TagField::Comment), c28 + "XY");
    EXPECT_EQ(session.track(), "5");
    EXPECT_TRUE(session.isModified());
    EXPECT_EQ(readFile(mp3), kAudio + withTrack(tagBytes("Song"), 5));
    EXPECT_EQ(asked.trackConflicts.size(), 4u);

    asked.saveAnswers = {false};
    EXPECT_TRUE(session.close()); // "&Non": the user lets the changes go
}

} // namespace
