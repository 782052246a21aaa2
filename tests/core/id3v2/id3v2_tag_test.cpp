// SPDX-License-Identifier: GPL-3.0-or-later
// The ID3v2 tags of files that the host's taggers made, and files made byte
// by byte that push TagLib, read as the fields need them.
#include "id3v2_header.h"
#include "id3v2_tag.h"
#include "made_files.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

Id3v2Texts readMadeFile(const std::string& name)
{
    const std::optional<std::string> bytes = readId3v2TagBytes(madeFile(name));
    if (!bytes)
        throw Id3v2TagError();
    return parseId3v2Texts(*bytes);
}

class Id3v2Files : public testing::Test {
protected:
    void SetUp() override
    {
        if (madeFilesFolder().empty())
            GTEST_SKIP() << "TAGUEUR_ID3V2_FILES names no folder of files made by make_id3v2_files";
    }
};

using T = Id3v2Text;

TEST_F(Id3v2Files, EachFrameOfEachVersionAndEncoding)
{
    // Title, artist, album, year, comment, genre, track; nullptr for none.
    const struct {
        const char* file;
        std::array<const char*, kId3v2TextCount> texts;
        bool latin1;
    } cases[] = {
        {"v24_utf8.mp3", {"Les Feuilles mortes", "Yves Montand", "Chansons de Prévert", "1946-05-03", "Une chanson", "Chanson", "3/12"}, false},
        {"v23_utf16.mp3", {"Łódź ∞", "Ägypten", "Ελλάδα", "1999", "UTF-16", "(80)", "7"}, false},
        {"v24_utf16be.mp3", {"A title that is much longer than thirty bytes", "Ünïcödé", nullptr, nullptr,
                             "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxyz", "rOcK", "12/20"}, false},
        {"eyed3_v23.mp3", {"Par eyeD3", "Artiste", "Album", nullptr, nullptr, "Synthwave", "04/09"}, false},
        {"v22.mp3", {"Version 2.2", "Old Tagger", "Album 2.2", "1998", "Comment 2.2", "(17)", "5/10"}, true},
        {"v23_unsynchronised.mp3", {"ÿÿ Synch ÿ", "Unsynchronised", nullptr, nullptr, nullptr, nullptr, nullptr}, true},
        {"v24_footer.mp3", {"Footer", "Pied", nullptr, nullptr, nullptr, nullptr, nullptr}, true},
        {"v24_extended.mp3", {"Extended 2.4", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, true},
        {"v24_picture.mp3", {"With a picture", "Artist", nullptr, nullptr, nullptr, nullptr, "1"}, false},
        {"v23_past_end.mp3", {"Past the end", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, true},
        {"v23_frame_past_end.mp3", {"Whole", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Id3v2Texts texts = readMadeFile(c.file);
        for (std::size_t i = 0; i < kId3v2TextCount; ++i) {
            SCOPED_TRACE(i);
            const std::optional<Id3v2Frame>& frame = texts.byText[i];
            ASSERT_EQ(frame.has_value(), c.texts[i] != nullptr);
            if (!frame)
                continue;
            EXPECT_EQ(frame->utf8, c.texts[i]);
            EXPECT_EQ(frame->latin1Bytes.has_value(), c.latin1);
        }
    }
}

// Texts a tagger of old wrote in its system's page, in frames marked ISO-8859-1.
TEST_F(Id3v2Files, Latin1FramesKeepTheirBytes)
{
    const Id3v2Texts texts = readMadeFile("v23_latin1.mp3");
    ASSERT_TRUE(texts[T::Title]);
    EXPECT_EQ(texts[T::Title]->latin1Bytes, std::string("\xA3\xF3" "d\x9F"));
    EXPECT_EQ(texts[T::Title]->utf8, "\u00A3\u00F3d\u009F");
    ASSERT_TRUE(texts[T::Artist]);
    EXPECT_EQ(texts[T::Artist]->latin1Bytes, "Plain ASCII");
    // Its raw text, not TagLib's name of genre 29, which is another.
    ASSERT_TRUE(texts[T::Genre]);
    EXPECT_EQ(texts[T::Genre]->utf8, "(29)Jazz-Funk");
}

// Only as many bytes as the file holds are read, however large the size.
TEST_F(Id3v2Files, TheTagsBytesStopAtTheEndOfTheFile)
{
    const std::string path = madeFile("v23_past_end.mp3");
    const std::optional<std::string> bytes = readId3v2TagBytes(path);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, readFile(path));
    const std::optional<std::string> picture = readId3v2TagBytes(madeFile("v24_picture.mp3"));
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->size(), 5u * 1024 * 1024);
    EXPECT_LT(picture->size(), readFile(madeFile("v24_picture.mp3")).size());
}

// Whatever TagLib makes of them, it ends, and says so with a value or the
// error. TagLib 1.13 takes a version 2.3 extended header's size for version
// 2.4's, which counts its own four bytes, and finds no frame after it; it
// reads a UTF-16 text without byte order mark as none, and hands back an
// encoding byte that names none as it stands.
TEST_F(Id3v2Files, FilesThatTagLibCannotReadWhole)
{
    for (const char* file : {"random_0.mp3", "random_1.mp3", "random_2.mp3", "random_3.mp3", "v23_extended.mp3",
                             "v24_utf16_no_bom.mp3", "v23_bad_encoding.mp3"}) {
        SCOPED_TRACE(file);
        try {
            readMadeFile(file);
        } catch (const Id3v2TagError&) {
        }
    }
}

TEST(Id3v2Tag, NoTagInBytesThatAreNone)
{
    for (const std::string& bytes : {std::string(), std::string("ID3"), std::string("TAG") + std::string(125, 'x'),
                                    std::string("ID3\x04\x00\x00\x00\x00\x00\x00", 10)}) {
        EXPECT_THROW(parseId3v2Texts(bytes), Id3v2TagError);
    }
}

TEST(Id3v2Tag, ATagsLengthHoldsItsFooter)
{
    const struct { std::string header; std::uint32_t length; } cases[] = {
        {std::string("ID3\x03\x00\x00\x00\x00\x01\x00", 10), 10 + 128},
        {std::string("ID3\x04\x00\x10\x00\x00\x01\x00", 10), 10 + 128 + 10},
        // Version 3 has no footer: the flag means nothing there.
        {std::string("ID3\x03\x00\x10\x00\x00\x01\x00", 10), 10 + 128},
        {std::string("ID3\x04\x00\x00\x7F\x7F\x7F\x7F", 10), 10 + 0x0FFFFFFF},
    };
    for (const auto& c : cases) {
        Id3v2HeaderBytes header{};
        std::copy(c.header.begin(), c.header.end(), header.begin());
        EXPECT_EQ(id3v2TagLength(header), c.length);
    }
}

TEST(Id3v2Tag, AFileWithoutTagHasNoTagBytes)
{
    TempDir dir;
    const std::string path = dir.file("plain.mp3");
    writeFile(path, std::string(1000, '\x55'));
    EXPECT_FALSE(readId3v2TagBytes(path));
    writeFile(path, "ID3");
    EXPECT_FALSE(readId3v2TagBytes(path));
}

} // namespace
