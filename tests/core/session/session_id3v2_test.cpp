// SPDX-License-Identifier: GPL-3.0-or-later
// The fields filled from the file's ID3v2 tag in the editing flow: as the
// user's own edits, nothing written until the user writes.
#include "id3v2_bytes.h"
#include "id3v2_tag.h"
#include "plain_fitter.h"
#include "session_fixture.h"
#include "tag_record.h"

#include <zlib.h>

#include <functional>
#include <vector>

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

// A change from a shell that has no use for the ID3v2 tag skips its header:
// the file reads as one without it, and the change of its end, a write into
// an existing tag, an appended tag or a removal, leaves the ID3v2 tag byte
// for byte, through the one open.
TEST_F(SessionQuestions, AFileOpenedToChangeWithoutItsId3v2HeaderKeepsTheTag)
{
    using Header = EditingSession::Id3v2Header;
    const std::string start = id3v2Tag("Title 2", "Comment 2", "9/10");
    const struct {
        const char* name;
        std::string end;
        std::function<void()> change;
        bool tagAfter;
    } cases[] = {
        {"write over a tag", tagBytes("Song"), [&] {
             session.edit(TagField::Title, "Typed");
             EXPECT_TRUE(session.write());
         }, true},
        {"write onto no tag", "", [&] {
             session.edit(TagField::Title, "Typed");
             EXPECT_TRUE(session.write());
         }, true},
        {"removal", tagBytes("Song"), [&] {
             asked.removeAnswers = {true};
             EXPECT_TRUE(session.removeTag());
         }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(mp3, start + kAudio + c.end);
        session.openFileToChange(mp3, Header::Read);
        EXPECT_TRUE(session.hasId3v2());

        const std::uint64_t opens = BinaryFile::openCount();
        session.openFileToChange(mp3, Header::Skip);
        EXPECT_FALSE(session.hasId3v2());
        EXPECT_FALSE(session.canWriteId3v2());
        EXPECT_EQ(session.text(TagField::Title), c.end.empty() ? "" : "Song");
        c.change();
        EXPECT_EQ(BinaryFile::openCount() - opens, 1u);
        const std::string after = readFile(mp3);
        ASSERT_EQ(after.size(), start.size() + kAudio.size() + (c.tagAfter ? 128 : 0));
        EXPECT_EQ(after.substr(0, start.size() + kAudio.size()), start + kAudio);
        if (c.tagAfter) {
            EXPECT_EQ(readTag(mp3).texts[TagField::Title], "Typed");
        }
    }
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

std::string deflated(const std::string& text)
{
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
             static_cast<uLong>(text.size()));
    out.resize(size);
    return out;
}

std::string utf16le(const std::u16string& text)
{
    std::string bytes;
    for (const char16_t c : text)
        bytes += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    return bytes;
}

std::string utf16be(const std::u16string& text)
{
    std::string bytes;
    for (const char16_t c : text)
        bytes += {static_cast<char>(c >> 8), static_cast<char>(c & 0xFF)};
    return bytes;
}

std::string v3(const std::string& id, const std::string& body, std::uint16_t flags = 0) { return id3v2Frame(3, id, body, flags); }
std::string v4(const std::string& id, const std::string& body, std::uint16_t flags = 0) { return id3v2Frame(4, id, body, flags); }

// Tags that TagLib misreads or that hold a frame that cannot be read, over
// an ID3v1 tag whose every field is set: each field ends as the tag gives
// it, or as it was with a mark that says why.
TEST_F(SessionQuestions, FramesThatCannotBeReadLeaveTheirFieldsAsTheyWere)
{
    using U = Id3v2Unreadable;
    const std::string title = v3("TIT2", latin1Text("New title"));
    const std::string artist = v3("TPE1", latin1Text("New artist"));
    const std::string track = v3("TRCK", latin1Text("7"));
    // Title, artist, album, year, comment, genre, then the track.
    using Fields = std::array<const char*, 7>;
    const struct {
        const char* name;
        std::string tag;
        Fields fields;
        std::vector<std::pair<Id3v2Text, Id3v2Unreadable>> marks;
    } cases[] = {
        {"version 2.3 with an extended header",
         id3v2TagOf(3, bigEndian(6) + std::string(6, '\0') + title + artist + track, 0x40),
         {"New title", "New artist", "", "", "", "", "7"}, {}},
        {"version 2.3 with an extended header and its CRC",
         id3v2TagOf(3, bigEndian(10) + std::string("\x80\0", 2) + bigEndian(20) + "\x12\x34\x56\x78" + title + track + std::string(20, '\0'), 0x40),
         {"New title", "", "", "", "", "", "7"}, {}},
        {"version 2.4 with an extended header and no padding",
         id3v2TagOf(4, syncsafe(6) + std::string("\x01\x00", 2) + v4("TIT2", utf8Text("Titre")) + v4("TRCK", utf8Text("9")), 0x40),
         {"Titre", "", "", "", "", "", "9"}, {}},
        {"version 2.4 with an extended header of update and restrictions",
         id3v2TagOf(4, syncsafe(9) + std::string("\x01\x50\x00\x01\x00", 5) + v4("TPE1", utf8Text("Artiste")), 0x40),
         {"", "Artiste", "", "", "", "", ""}, {}},
        {"UTF-16 without byte order mark",
         id3v2TagOf(3, v3("TIT2", '\1' + utf16be(u"Sans BOM")) + artist),
         {"Old title", "New artist", "", "", "", "", ""}, {{Id3v2Text::Title, U::Utf16WithoutByteOrderMark}}},
        {"an encrypted frame",
         id3v2TagOf(3, title + v3("TPE1", std::string("\x80", 1) + latin1Text("Secret"), 0x0040)),
         {"New title", "Old artist", "", "", "", "", ""}, {{Id3v2Text::Artist, U::Encrypted}}},
        {"UTF-16 with a lone surrogate",
         id3v2TagOf(3, title + v3("TALB", std::string("\1\xFF\xFE", 3) + utf16le(u"ab") + std::string("\x00\xD8", 2) + utf16le(u"c"))),
         {"New title", "", "Album", "", "", "", ""}, {{Id3v2Text::Album, U::BadUtf16}}},
        {"UTF-16 big endian with a lone low surrogate",
         id3v2TagOf(4, v4("TIT2", '\2' + utf16be(u"x") + std::string("\xDC\x00", 2))),
         {"Old title", "", "", "", "", "", ""}, {{Id3v2Text::Title, U::BadUtf16}}},
        {"UTF-8 with one bad sequence",
         id3v2TagOf(4, v4("TIT2", utf8Text("Caf\xC3")) + v4("COMM", std::string("\3fra\0", 5) + "Bon")),
         {"Old title", "", "", "", "Bon", "", ""}, {{Id3v2Text::Title, U::BadUtf8}}},
        {"an encoding byte that names none",
         id3v2TagOf(3, title + v3("TRCK", "S3/12")),
         {"New title", "", "", "", "", "", "5"}, {{Id3v2Text::Track, U::UnknownEncoding}}},
        {"a comment whose text is bad",
         id3v2TagOf(4, v4("COMM", std::string("\3eng", 4) + std::string("\0", 1) + "\xFF")),
         {"", "", "", "", "Comment", "", ""}, {{Id3v2Text::Comment, U::BadUtf8}}},
        {"a frame that runs past the tag's end",
         id3v2TagOf(3, title + "TPE1" + bigEndian(0x7FFFFFFF) + std::string("\0\0\0short", 8)),
         {"New title", "Old artist", "Album", "1999", "Comment", "17", "5"},
         {{Id3v2Text::Artist, U::CutShort}, {Id3v2Text::Album, U::RestOfTag}, {Id3v2Text::Year, U::RestOfTag},
          {Id3v2Text::Comment, U::RestOfTag}, {Id3v2Text::Genre, U::RestOfTag}, {Id3v2Text::Track, U::RestOfTag}}},
        {"bytes that are no frame after the first frames",
         id3v2TagOf(3, title + track + "\x01\x02garbage" + std::string(10, '\0')),
         {"New title", "Old artist", "Album", "1999", "Comment", "17", "7"},
         {{Id3v2Text::Artist, U::RestOfTag}, {Id3v2Text::Album, U::RestOfTag}, {Id3v2Text::Year, U::RestOfTag},
          {Id3v2Text::Comment, U::RestOfTag}, {Id3v2Text::Genre, U::RestOfTag}}},
        {"version 2.4 frames grouped, unsynchronised, with a data length",
         id3v2TagOf(4, v4("TIT2", std::string("\x07\x00\x00\x00\x05", 5) + latin1Text(std::string("\xFF\x00\xE9t\xE9", 5)), 0x0043) +
                           v4("TPE1", latin1Text("Plain \xFF"))),
         {"\xFF\xE9t\xE9", "Plain \xFF", "", "", "", "", ""}, {}},
        {"every frame of a version 2.4 tag unsynchronised by its header",
         id3v2TagOf(4, v4("TIT2", latin1Text(std::string("\xFF\x00\xFF\x00", 4)), 0x0002) + v4("TPE1", latin1Text(std::string("A\xFF\x00", 3)), 0), 0x80),
         {"\xFF\xFF", "A\xFF", "", "", "", "", ""}, {}},
        {"version 2.3 compressed",
         id3v2TagOf(3, v3("TIT2", bigEndian(15) + deflated(latin1Text("Compressed 2.3")), 0x0080)),
         {"Compressed 2.3", "", "", "", "", "", ""}, {}},
        {"version 2.4 compressed",
         id3v2TagOf(4, v4("TALB", syncsafe(15) + deflated(utf8Text("Compressé 2.4")), 0x0009)),
         {"", "", "Compress\xE9 2.4", "", "", "", ""}, {}},
        {"compressed data that does not inflate",
         id3v2TagOf(3, title + v3("TPE1", bigEndian(50) + "not zlib at all", 0x0080)),
         {"New title", "Old artist", "", "", "", "", ""}, {{Id3v2Text::Artist, U::Damaged}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.tag + kAudio + withTrack(tagBytes("Old title", 17, "Old artist"), 5));
        const Id3v2Fill fill = session.fillFromId3v2(plainFitter(session.codePage()));
        for (const TagField field : kAllTagFields) {
            SCOPED_TRACE(static_cast<int>(field));
            EXPECT_EQ(session.text(field), c.fields[static_cast<std::size_t>(field)]);
        }
        EXPECT_EQ(session.track(), c.fields[6]);
        for (std::size_t i = 0; i < kId3v2TextCount; ++i) {
            SCOPED_TRACE(i);
            const auto text = static_cast<Id3v2Text>(i);
            const auto mark = std::find_if(c.marks.begin(), c.marks.end(), [&](const auto& m) { return m.first == text; });
            const FillNote& note = text == Id3v2Text::Track ? fill.trackNote : fill.note(static_cast<TagField>(i));
            EXPECT_EQ(note.unreadable, mark == c.marks.end() ? std::nullopt : std::optional(mark->second));
        }
        EXPECT_EQ(session.texts(), fill.texts);
        asked.saveAnswers = {false};
    }
}

// A comment kept as it was meets a track that the tag gives: the ID3v1 tag
// has room for the comment's 28 bytes beside it, which the mark says.
TEST_F(SessionQuestions, ACommentKeptBesideANewTrackIsCutTo28Bytes)
{
    std::string oldTag = tagBytes("Title 1");
    oldTag.replace(97, 30, c30);
    open(id3v2TagOf(4, v4("COMM", std::string("\3eng\0\xC0", 6)) + v4("TRCK", utf8Text("4"))) + kAudio + oldTag);
    const Id3v2Fill fill = session.fillFromId3v2(plainFitter(session.codePage()));
    EXPECT_EQ(session.text(TagField::Comment), c30.substr(0, 28));
    EXPECT_EQ(session.track(), "4");
    EXPECT_EQ(fill.note(TagField::Comment).unreadable, Id3v2Unreadable::BadUtf8);
    EXPECT_EQ(fill.note(TagField::Comment).cutTo, 28u);
    EXPECT_FALSE(session.hasTrackConflict());
}

// Bytes after a header that hold no frame: the tag cannot be read, and
// nothing changes.
TEST_F(SessionQuestions, ATagOfNoFrameCannotBeRead)
{
    for (const std::string& body : {std::string("\x8A\x13 random bytes \x01\x02\x03 that hold no frame"),
                                    std::string("tit2\0\0\0\x02\0\0\0x", 12)}) {
        const std::string bytes = id3v2TagOf(3, body) + kAudio + tagBytes("Title 1");
        open(bytes);
        EXPECT_THROW(session.fillFromId3v2(plainFitter(session.codePage())), Id3v2TagError);
        EXPECT_EQ(session.text(TagField::Title), "Title 1");
        EXPECT_FALSE(session.isModified());
        EXPECT_EQ(readFile(mp3), bytes);
    }
}

// No field needs more than a few hundred bytes of a frame: a title past
// 1 MB, stored or once inflated, is left unread, whatever the frame's header
// says of its inflated size.
TEST_F(SessionQuestions, AFrameTooLargeIsNotRead)
{
    const std::string huge(2 * 1024 * 1024, 'x');
    const struct { const char* name; std::string tag; } cases[] = {
        {"stored", id3v2TagOf(4, v4("TIT2", latin1Text(huge)) + v4("TPE1", utf8Text("Artist 2")))},
        {"inflated, its size said", id3v2TagOf(3, v3("TIT2", bigEndian(static_cast<std::uint32_t>(huge.size() + 1)) +
                                                                 deflated(latin1Text(huge)), 0x0080) + v3("TPE1", latin1Text("Artist 2")))},
        {"inflated, its size hidden", id3v2TagOf(3, v3("TIT2", bigEndian(10) + deflated(latin1Text(huge)), 0x0080) +
                                                        v3("TPE1", latin1Text("Artist 2")))},
        {"inflated in version 2.4", id3v2TagOf(4, v4("TIT2", syncsafe(10) + deflated(latin1Text(huge)), 0x0009) +
                                                      v4("TPE1", utf8Text("Artist 2")))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.tag + kAudio + tagBytes("Title 1"));
        const Id3v2Fill fill = session.fillFromId3v2(plainFitter(session.codePage()));
        EXPECT_EQ(session.text(TagField::Title), "Title 1");
        EXPECT_EQ(fill.note(TagField::Title).unreadable, Id3v2Unreadable::TooLarge);
        EXPECT_EQ(session.text(TagField::Artist), "Artist 2");
        asked.saveAnswers = {false};
    }
}

} // namespace
