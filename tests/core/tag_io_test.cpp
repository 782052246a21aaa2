// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_layer.h"
#include "int_conversion.h"
#include "io_error.h"
#include "tag_io_fixture.h"

namespace {

std::string pad(const std::string& s, std::size_t width) { return s + std::string(width - s.size(), ' '); }

TEST_F(TagIo, ReadsTheTagAtTheEnd)
{
    writeFile(mp3, kAudio + tagBytes("Song"));
    EXPECT_EQ(readTag(mp3), (TagTexts{{"Song", "Artist", "Album", "1999", "Comment", "17"}}));
}

TEST_F(TagIo, FileWithoutTagLeavesEverythingEmpty)
{
    writeFile(mp3, kAudio + "tag" + std::string(125, 'x'));
    EXPECT_EQ(readTag(mp3), TagTexts{});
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
    EXPECT_EQ(readTag(mp3)[TagField::Title], "Second");
}

TEST_F(TagIo, AFileThatIsOnlyATagIsReadAndRewritten)
{
    writeFile(mp3, tagBytes("Only"));
    EXPECT_EQ(readTag(mp3)[TagField::Title], "Only");
    writeTag(mp3, textsWith("Again"));
    EXPECT_EQ(readFile(mp3).size(), 128u);
    EXPECT_EQ(readFile(mp3).substr(3, 5), "Again");
}

TEST_F(TagIo, KeepsTheTrackNumberOfAnId3v11Tag)
{
    std::string tag = tagBytes("Song");
    tag[97 + 28] = '\0';
    tag[97 + 29] = '\x05';
    writeFile(mp3, kAudio + tag);
    writeTag(mp3, textsWith("Song"));
    const std::string written = readFile(mp3).substr(kAudio.size());
    EXPECT_EQ(written.substr(97, 30), pad("C", 28) + '\0' + '\x05');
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

TEST_F(TagIo, FileShortenedBeforeTheReadIsReadPastEnd)
{
    writeFile(mp3, kAudio + tagBytes("Song"));
    file_layer_testing::afterSize = [&] { std::filesystem::resize_file(mp3, kAudio.size()); };
    const int code = errorCodeOf([&] { readTag(mp3); });
    file_layer_testing::afterSize = nullptr;
    EXPECT_EQ(code, io_code::ReadPastEnd);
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
    EXPECT_EQ(readTag(mp3)[TagField::Title], "Bigger");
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
