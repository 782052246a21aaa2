// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_layer.h"
#include "file_times.h"
#include "int_conversion.h"
#include "io_error.h"
#include "tag_io_fixture.h"
#include "undo_refused.h"

#include <stdexcept>

namespace {

std::string pad(const std::string& s, std::size_t width) { return s + std::string(width - s.size(), ' '); }

TEST_F(TagIo, ReadsTheTagAtTheEnd)
{
    writeFile(mp3, kAudio + tagBytes("Song"));
    EXPECT_EQ(readTag(mp3), (TagContent{{{"Song", "Artist", "Album", "1999", "Comment", "17"}}}));
}

TEST_F(TagIo, FileWithoutTagLeavesEverythingEmpty)
{
    writeFile(mp3, kAudio + "tag" + std::string(125, 'x'));
    EXPECT_EQ(readTag(mp3), TagContent{});
}

TEST_F(TagIo, ReplacesATagInPlace)
{
    writeFile(mp3, kAudio + tagBytes("Old"));
    writeTag(mp3, textsWith("New"));
    const std::string bytes = readFile(mp3);
    ASSERT_EQ(bytes.size(), kAudio.size() + 128);
    EXPECT_EQ(bytes.substr(0, kAudio.size()), kAudio);
    EXPECT_EQ(bytes.substr(kAudio.size()),
              "TAG" + pad("New", 30) + pad("A", 30) + pad("B", 30) + "2024" + pad("C", 30) + '\x0D');
}

TEST_F(TagIo, AppendsATagOnceAndThenReplacesIt)
{
    writeFile(mp3, kAudio);
    writeTag(mp3, textsWith("First"));
    writeTag(mp3, textsWith("Second"));
    const std::string bytes = readFile(mp3);
    ASSERT_EQ(bytes.size(), kAudio.size() + 128);
    EXPECT_EQ(bytes.substr(0, kAudio.size()), kAudio);
    EXPECT_EQ(readTag(mp3).texts[TagField::Title], "Second");
}

TEST_F(TagIo, AFileThatIsOnlyATagIsReadAndRewritten)
{
    writeFile(mp3, tagBytes("Only"));
    EXPECT_EQ(readTag(mp3).texts[TagField::Title], "Only");
    writeTag(mp3, textsWith("Again"));
    EXPECT_EQ(readFile(mp3).size(), 128u);
    EXPECT_EQ(readFile(mp3).substr(3, 5), "Again");
}

// ID3v1.0 to ID3v1.1 and back: the track read is the one in the file, the
// track written is the one given, and the comment's last bytes follow.
TEST_F(TagIo, TheTrackIsReadAndWrittenBothWays)
{
    const struct { const char* name; int before; int after; std::string comment; std::string field; } cases[] = {
        {"v1.0 stays v1.0", 0, 0, std::string(30, 'c'), std::string(30, 'c')},
        {"v1.0 gets a track", 0, 9, "C", pad("C", 28) + '\0' + '\x09'},
        {"v1.1 keeps its track", 5, 5, "C", pad("C", 28) + '\0' + '\x05'},
        {"v1.1 gets another", 5, 255, std::string(28, 'c'), std::string(28, 'c') + '\0' + '\xFF'},
        {"v1.1 loses its track for a longer comment", 5, 0, std::string(30, 'c'), std::string(30, 'c')},
        {"v1.1 loses its track, short comment", 5, 0, "C", pad("C", 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string tag = tagBytes("Song");
        writeFile(mp3, kAudio + (c.before != 0 ? withTrack(tag, static_cast<unsigned char>(c.before)) : tag));
        EXPECT_EQ(readTag(mp3).track, c.before);
        TagContent content{textsWith("Song"), static_cast<std::uint8_t>(c.after)};
        content.texts[TagField::Comment] = c.comment;
        writeTag(mp3, content);
        const std::string bytes = readFile(mp3);
        ASSERT_EQ(bytes.size(), kAudio.size() + 128);
        EXPECT_EQ(bytes.substr(kAudio.size() + 97, 30), c.field);
        EXPECT_EQ(readTag(mp3), content);
    }
}

TEST_F(TagIo, ACommentTooLongBesideTheTrackIsNeverWritten)
{
    writeFile(mp3, kAudio + tagBytes("Song"));
    TagContent content{textsWith("New"), 3};
    content.texts[TagField::Comment] = std::string(29, 'c');
    EXPECT_THROW(writeTag(mp3, content), std::invalid_argument);
    EXPECT_EQ(readFile(mp3), kAudio + tagBytes("Song"));
}

// Exactly the last 128 bytes, and only when they are a tag.
TEST_F(TagIo, RemovingTakesOffTheLastTagOnly)
{
    const std::string id3v2("ID3\x03\x00\x00\x00\x00\x01\x00", 10);
    const struct { const char* name; std::string before; bool removed; std::string after; } cases[] = {
        {"audio and a tag", kAudio + tagBytes("Song"), true, kAudio},
        {"only a tag", tagBytes("Song"), true, ""},
        {"two tags", kAudio + tagBytes("One") + tagBytes("Two"), true, kAudio + tagBytes("One")},
        {"an ID3v2 tag ahead", id3v2 + kAudio + tagBytes("Song"), true, id3v2 + kAudio},
        {"no tag", kAudio, false, kAudio},
        {"small letters", kAudio + "tag" + tagBytes("Song").substr(3), false, kAudio + "tag" + tagBytes("Song").substr(3)},
        {"a tag not at the end", tagBytes("Song") + kAudio, false, tagBytes("Song") + kAudio},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(mp3, c.before);
        EXPECT_EQ(removeTag(mp3), c.removed);
        EXPECT_EQ(readFile(mp3), c.after);
    }
}

TEST_F(TagIo, RemovalFailuresLeaveTheFileAsItWas)
{
    writeFile(mp3, std::string(127, 'x'));
    EXPECT_EQ(errorCodeOf([&] { removeTag(mp3); }), io_code::NegativeSeek);
    EXPECT_EQ(readFile(mp3), std::string(127, 'x'));
    EXPECT_EQ(errorCodeOf([&] { removeTag(dir.file("missing.mp3")); }), io_code::FileNotFound);
}

// The time as the file system keeps it, to the nanosecond on Linux, in
// tenths of a microsecond on Windows.
TEST_F(TagIo, WritesAndRemovalsKeepTheModificationTimeOnRequest)
{
    const struct { const char* name; std::string before; std::function<void(ModificationTime)> change; } cases[] = {
        {"replacing a tag", kAudio + tagBytes("Old"), [&](ModificationTime t) { writeTag(mp3, {textsWith("New"), 4}, t); }},
        {"adding a tag", kAudio, [&](ModificationTime t) { writeTag(mp3, {textsWith("New")}, t); }},
        {"removing the tag", kAudio + tagBytes("Old"), [&](ModificationTime t) { EXPECT_TRUE(removeTag(mp3, t)); }},
    };
    for (const auto& c : cases) {
        for (const ModificationTime rule : {ModificationTime::Keep, ModificationTime::Update}) {
            SCOPED_TRACE(std::string(c.name) + (rule == ModificationTime::Keep ? ", kept" : ", updated"));
            writeFile(mp3, c.before);
            setModificationTimeOf(mp3, pastTime());
            const FileTime before = modificationTimeOf(mp3);
            c.change(rule);
            EXPECT_NE(readFile(mp3), c.before);
            if (rule == ModificationTime::Keep) {
                EXPECT_EQ(modificationTimeOf(mp3), before);
            } else {
                EXPECT_GT(modificationTimeOf(mp3).seconds, before.seconds);
            }
        }
    }
}

// Going back from one snapshot to another that lie further apart than a
// tag would cut, or leave unwritten, bytes that the check never saw: an
// outside change made between the snapshots. Nothing is written.
TEST_F(TagIo, AGiveBackBeyondTheBytesCheckedIsRefused)
{
    const struct { const char* name; std::string old; std::string now; } cases[] = {
        {"grown by more than a tag", kAudio, kAudio + std::string(50, '\x66') + tagBytes("New")},
        {"shrunk by more than a tag", kAudio + tagBytes("Old"), kAudio.substr(0, 800)},
    };
    const std::string earlier = dir.file("earlier.mp3");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(earlier, c.old);
        writeFile(mp3, c.now);
        EXPECT_THROW(putBackFileEnd(mp3, takeSnapshot(mp3), takeSnapshot(earlier)), UndoRefused);
        EXPECT_EQ(readFile(mp3), c.now);
    }
}

TEST_F(TagIo, NothingChangesTheTimeOfAFileLeftAlone)
{
    writeFile(mp3, kAudio);
    setModificationTimeOf(mp3, pastTime());
    const FileTime before = modificationTimeOf(mp3);
    EXPECT_FALSE(removeTag(mp3));
    readTag(mp3);
    EXPECT_EQ(modificationTimeOf(mp3), before);
}

TEST_F(TagIo, FilesShorterThanATagAreRefusedUntouched)
{
    for (const std::string& content : {std::string(), std::string(100, 'x'), std::string(127, 'x')}) {
        writeFile(mp3, content);
        EXPECT_EQ(errorCodeOf([&] { readTag(mp3); }), io_code::NegativeSeek);
        EXPECT_EQ(errorCodeOf([&] { writeTag(mp3, textsWith("x")); }), io_code::NegativeSeek);
        EXPECT_EQ(readFile(mp3), content);
    }
}

TEST_F(TagIo, OpeningFailuresReportTheirOwnCause)
{
    const std::string folder = dir.file("folder.mp3");
    std::filesystem::create_directory(folder);
    writeFile(dir.file("plain"), "x");
    const struct { std::string path; int code; } cases[] = {
        {dir.file("missing.mp3"), io_code::FileNotFound},
#ifdef _WIN32
        {dir.file("nowhere/a.mp3"), io_code::PathNotFound},
        {"NUL", io_code::NotARegularFile},
#else
        {dir.file("nowhere/a.mp3"), io_code::FileNotFound},
        {"/dev/null", io_code::NotARegularFile},
#endif
        {dir.file("plain/a.mp3"), io_code::PathNotFound},
        {folder, io_code::AccessDenied},
        {std::string("a\0b", 3), io_code::PathNotFound},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(errorCodeOf([&] { readTag(c.path); }), c.code) << c.path;
        EXPECT_EQ(errorCodeOf([&] { writeTag(c.path, textsWith("x")); }), c.code) << c.path;
    }
}

TEST_F(TagIo, GenreThatIsNoNumberLeavesTheFileUntouched)
{
    writeFile(mp3, kAudio + tagBytes("Song"));
    try {
        writeTag(mp3, textsWith("New", "1a"));
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_EQ(e.text(), "1a");
    }
    EXPECT_EQ(readFile(mp3), kAudio + tagBytes("Song"));
}

// Another program shortens the file between the size that places the tag
// and the read of it: the read says so rather than give fewer bytes.
TEST_F(TagIo, FileShortenedBeforeTheReadIsReadPastEnd)
{
    writeFile(mp3, kAudio + tagBytes("Song"));
    BinaryFile file(mp3, BinaryFile::Access::Read);
    const std::int64_t size = file.size();
    std::filesystem::resize_file(mp3, kAudio.size());
    file.seek(size - 128);
    char tag[128];
    EXPECT_EQ(errorCodeOf([&] { file.readExact(tag, sizeof tag); }), io_code::ReadPastEnd);
}

TEST_F(TagIo, ServesFilesBeyondTwoGibibytes)
{
    const std::int64_t size = 3LL << 30;
    writeFile(mp3, "");
    std::filesystem::resize_file(mp3, static_cast<std::uintmax_t>(size));
    writeTag(mp3, textsWith("Big"));
    EXPECT_EQ(std::filesystem::file_size(mp3), static_cast<std::uintmax_t>(size + 128));
    writeTag(mp3, textsWith("Bigger"));
    EXPECT_EQ(std::filesystem::file_size(mp3), static_cast<std::uintmax_t>(size + 128));
    EXPECT_EQ(readTag(mp3).texts[TagField::Title], "Bigger");
}

TEST(BinaryFile, CloseTwiceIsTheFileNotOpenError)
{
    TempDir dir;
    writeFile(dir.file("f"), "x");
    BinaryFile file(dir.file("f"), BinaryFile::Access::Read);
    file.close();
    EXPECT_EQ(errorCodeOf([&] { file.close(); }), io_code::FileNotOpen);
}

} // namespace
