// SPDX-License-Identifier: GPL-3.0-or-later
// The ID3v2 tags of files that the host's taggers made, and files made byte
// by byte that push TagLib, read as the fields need them.
#include "id3v2_header.h"
#include "id3v2_reading.h"
#include "made_files.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

Id3v2Texts readMadeFile(const std::string& name) { return readId3v2Texts(madeFile(name)); }

Id3v2Texts readBytes(const std::string& bytes)
{
    Id3v2BytesSource source(bytes);
    return readId3v2Texts(source);
}

// Counts the bytes that the walk and the reading ask for.
class CountingSource : public Id3v2Source {
public:
    explicit CountingSource(std::string bytes) : kept_(std::move(bytes)) {}
    std::uint64_t size() override { return bytes_.size(); }
    std::string read(std::uint64_t offset, std::size_t length) override
    {
        std::string read = bytes_.read(offset, length);
        count += read.size();
        return read;
    }
    std::size_t count = 0;

private:
    std::string kept_;
    Id3v2BytesSource bytes_{kept_};
};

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
        {"v23_extended.mp3", {"Extended 2.3", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, true},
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

// Only the frames' headers and the mapped frames are read: a 5 MB picture
// costs nothing, and a size past the end of the file reads what it holds.
TEST_F(Id3v2Files, OnlyTheMappedFramesAreRead)
{
    CountingSource picture(readFile(madeFile("v24_picture.mp3")));
    const Id3v2Texts texts = readId3v2Texts(picture);
    ASSERT_TRUE(texts[T::Track]);
    EXPECT_EQ(texts[T::Track]->utf8, "1");
    EXPECT_LT(picture.count, 16u * 1024);
    EXPECT_GT(picture.size(), 5u * 1024 * 1024);

    const Id3v2Texts pastEnd = readMadeFile("v23_past_end.mp3");
    EXPECT_EQ(pastEnd.unreadable[static_cast<std::size_t>(T::Artist)], Id3v2Unreadable::RestOfTag);
}

// A frame that other readers drop, or that cannot be read whole, is said;
// a tag of random bytes cannot be read at all.
TEST_F(Id3v2Files, FramesThatCannotBeRead)
{
    const struct { const char* file; Id3v2Text text; Id3v2Unreadable why; } cases[] = {
        {"v24_utf16_no_bom.mp3", T::Title, Id3v2Unreadable::Utf16WithoutByteOrderMark},
        {"v23_bad_encoding.mp3", T::Track, Id3v2Unreadable::UnknownEncoding},
        {"v23_frame_past_end.mp3", T::Artist, Id3v2Unreadable::CutShort},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Id3v2Texts texts = readMadeFile(c.file);
        EXPECT_FALSE(texts[c.text]);
        EXPECT_EQ(texts.unreadable[static_cast<std::size_t>(c.text)], c.why);
    }
    for (const char* file : {"random_0.mp3", "random_1.mp3", "random_2.mp3", "random_3.mp3"}) {
        SCOPED_TRACE(file);
        EXPECT_THROW(readMadeFile(file), Id3v2TagError);
    }
}

TEST(Id3v2Tag, NoTagInBytesThatAreNone)
{
    for (const std::string& bytes : {std::string(), std::string("ID3"), std::string("TAG") + std::string(125, 'x'),
                                    std::string("ID3\x04\x00\x00\x00\x00\x00\x00", 10)}) {
        EXPECT_THROW(readBytes(bytes), Id3v2TagError);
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
    EXPECT_THROW(readId3v2Texts(path), Id3v2TagError);
    writeFile(path, "ID3");
    EXPECT_THROW(readId3v2Texts(path), Id3v2TagError);
}

} // namespace
