// SPDX-License-Identifier: GPL-3.0-or-later
// The new ID3v2 tag made from an old one and the changed texts, on tags
// built byte by byte: what changes, what stays byte for byte, the padding,
// and the tags that are refused.
#include "id3v2_bytes.h"
#include "id3v2_reading.h"
#include "id3v2_rewrite.h"
#include "made_files.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using T = Id3v2Text;
using Refusal = Id3v2RewriteRefusal;

const std::string kPicture = id3v2Frame(3, "APIC", std::string("\0image/jpeg\0\x03\0", 14) + std::string(300, '\xFF'));

Id3v2Changes changing(T text, const std::string& utf8)
{
    Id3v2Changes changes;
    changes[text] = utf8;
    return changes;
}

Id3v2Texts readBack(const std::string& tag)
{
    Id3v2BytesSource source(tag);
    return readId3v2Texts(source);
}

std::string textOf(const Id3v2Texts& texts, T text) { return texts[text] ? texts[text]->utf8 : "(none)"; }

// The frame of that id in the tag, header included: a string search is
// enough for tags that hold it once.
std::string frameIn(const std::string& tag, const std::string& id)
{
    const std::size_t at = tag.find(id, 10);
    if (at == std::string::npos)
        return {};
    const std::string size = tag.substr(at + 4, 4);
    std::uint32_t n = 0;
    for (const char c : size)
        n = tag[3] == 4 ? (n << 7) | static_cast<unsigned char>(c) : (n << 8) | static_cast<unsigned char>(c);
    return tag.substr(at, 10 + n);
}

std::string withAudio(const std::string& tag) { return tag + std::string("\xFF\xFB\x90\x64", 4) + std::string(100, 'a'); }

struct EachText {
    int version;
    T text;
    const char* id;
};

class RewriteEachText : public testing::TestWithParam<EachText> {};

// Each text written into a tag that holds it, and into one that does not,
// and removed, in each version: the other frames and the length stay.
TEST_P(RewriteEachText, WrittenAddedAndRemoved)
{
    const auto [version, text, id] = GetParam();
    const std::string others = id3v2Frame(version, "TIT2", latin1Text("Title")) +
                               id3v2Frame(version, "APIC", kPicture.substr(10)) +
                               id3v2Frame(version, "TPE1", latin1Text("Artist"));
    const std::string old = text == T::Comment ? id3v2Frame(version, id, latin1Text("deu") + '\0' + "Old")
                                                : id3v2Frame(version, id, latin1Text("Old"));
    const std::string holding =
        id3v2TagOf(version, (text == T::Title || text == T::Artist ? others : others + old) + std::string(500, '\0'));
    const std::string lacking = id3v2TagOf(version, id3v2Frame(version, "APIC", kPicture.substr(10)) + std::string(500, '\0'));
    const std::string picture = id3v2Frame(version, "APIC", kPicture.substr(10));

    for (const std::string& tag : {holding, lacking}) {
        const Id3v2Rewrite written = rewriteId3v2Tag(withAudio(tag), changing(text, "Łódź 2024"));
        ASSERT_FALSE(written.refusal);
        EXPECT_EQ(written.tag.size(), tag.size());
        EXPECT_EQ(written.tag.substr(0, 6), tag.substr(0, 6));
        EXPECT_NE(written.tag.find(picture), std::string::npos);
        const Id3v2Texts texts = readBack(written.tag);
        EXPECT_EQ(textOf(texts, text), "Łódź 2024");
        EXPECT_FALSE(frameIn(written.tag, id).empty());
        if (text != T::Title) {
            EXPECT_EQ(textOf(texts, T::Title), tag == holding ? "Title" : "(none)");
        }

        const Id3v2Rewrite removed = rewriteId3v2Tag(tag, changing(text, ""));
        ASSERT_FALSE(removed.refusal);
        EXPECT_EQ(removed.tag.size(), tag.size());
        EXPECT_FALSE(readBack(removed.tag)[text]);
        EXPECT_NE(removed.tag.find(picture), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Id3v2Rewrite, RewriteEachText, testing::Values(
    EachText{3, T::Title, "TIT2"}, EachText{3, T::Artist, "TPE1"}, EachText{3, T::Album, "TALB"},
    EachText{3, T::Year, "TYER"}, EachText{3, T::Comment, "COMM"}, EachText{3, T::Genre, "TCON"},
    EachText{3, T::Track, "TRCK"},
    EachText{4, T::Title, "TIT2"}, EachText{4, T::Artist, "TPE1"}, EachText{4, T::Album, "TALB"},
    EachText{4, T::Year, "TDRC"}, EachText{4, T::Comment, "COMM"}, EachText{4, T::Genre, "TCON"},
    EachText{4, T::Track, "TRCK"}));

// Every frame but the changed one stays byte for byte in its place, even
// those that a whole-tag render would change: a numbered genre, a version
// 2.3 volume frame, UTF-16 big endian, a second title. (A frame of no data,
// at which TagLib stops, is refused.)
TEST(Id3v2Rewrite, FramesNotChangedStayByteForByte)
{
    const std::string before = id3v2Frame(3, "TCON", latin1Text("(17)Rock")) + id3v2Frame(3, "RVAD", std::string(10, '\x7F')) +
                               id3v2Frame(3, "TIT2", latin1Text("First"));
    const std::string after = id3v2Frame(3, "TIT2", latin1Text("Second")) + kPicture +
                              id3v2Frame(3, "TPE2", std::string("\x01\xFE\xFF\0A", 5));
    const std::string tag = id3v2TagOf(3, before + id3v2Frame(3, "TPE1", latin1Text("Old")) + after + std::string(64, '\0'));
    const Id3v2Rewrite written = rewriteId3v2Tag(tag, changing(T::Artist, "New"));
    ASSERT_FALSE(written.refusal);
    const std::string expected = id3v2TagOf(3, before + id3v2Frame(3, "TPE1", latin1Text("New")) + after + std::string(64, '\0'));
    EXPECT_EQ(written.tag, expected);

    // A version 2.4 frame unsynchronised with a data length, kept as it is.
    const std::string flagged = id3v2Frame(4, "TPE2", syncsafe(3) + latin1Text("\xFF\0x"), 0x0003);
    const std::string v4 = id3v2TagOf(4, flagged + id3v2Frame(4, "TIT2", utf8Text("Old")) + std::string(20, '\0'));
    const Id3v2Rewrite v4Written = rewriteId3v2Tag(v4, changing(T::Title, "Neu"));
    ASSERT_FALSE(v4Written.refusal);
    EXPECT_EQ(v4Written.tag, id3v2TagOf(4, flagged + id3v2Frame(4, "TIT2", utf8Text("Neu")) + std::string(20, '\0')));
}

// The old frame's encoding when it holds the text and the version knows
// it, else the version's Unicode; a new frame's ISO-8859-1 only for ASCII.
TEST(Id3v2Rewrite, TextEncodingKeptWhereItHoldsTheText)
{
    const struct {
        int version;
        std::optional<char> old; // the old title's encoding; none for a new frame
        const char* text;
        char encoding;
    } cases[] = {
        {3, '\0', "Café", '\0'}, {3, '\0', "Łódź", '\1'}, {3, '\1', "plain", '\1'}, {3, '\3', "plain", '\1'},
        {3, '\x09', "plain", '\1'},
        {4, '\0', "Café", '\0'}, {4, '\0', "Łódź", '\3'}, {4, '\1', "Ω", '\1'}, {4, '\2', "Ω", '\2'}, {4, '\3', "x", '\3'},
        {3, std::nullopt, "ascii", '\0'}, {3, std::nullopt, "Café", '\1'},
        {4, std::nullopt, "ascii", '\0'}, {4, std::nullopt, "Café", '\3'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " " + c.text);
        const std::string title = c.old ? id3v2Frame(c.version, "TIT2", std::string(1, *c.old) + "x") : "";
        const std::string tag = id3v2TagOf(c.version, title + id3v2Frame(c.version, "TPE1", latin1Text("A")) + std::string(100, '\0'));
        const Id3v2Rewrite written = rewriteId3v2Tag(tag, changing(T::Title, c.text));
        ASSERT_FALSE(written.refusal);
        const std::string frame = frameIn(written.tag, "TIT2");
        ASSERT_GT(frame.size(), 10u);
        EXPECT_EQ(frame[10], c.encoding);
        EXPECT_EQ(textOf(readBack(written.tag), T::Title), c.text);
    }
}

// The length is kept while the frames fit, the padding taking up the rest;
// else the tag grows by what the frames need and the padding given to a
// grown tag. A footer follows the frames with no padding. (Version 2.3's
// extended header, which TagLib misreads, is refused.)
TEST(Id3v2Rewrite, PaddingTakesTheChangeOrTheTagGrows)
{
    const std::string title = id3v2Frame(3, "TIT2", latin1Text("0123456789"));
    const std::string longer(40, 'L');
    const std::size_t grows = id3v2Frame(3, "TIT2", latin1Text(longer)).size() - title.size();
    const struct {
        const char* name;
        std::string tag;
        std::size_t length; // of the new tag
    } cases[] = {
        {"padding shrinks", id3v2TagOf(3, title + std::string(100, '\0')), 10 + title.size() + 100},
        {"padding used up", id3v2TagOf(3, title + std::string(grows, '\0')), 10 + title.size() + grows},
        {"padding short by one", id3v2TagOf(3, title + std::string(grows - 1, '\0')),
         10 + title.size() + grows + kId3v2GrownPadding},
        {"no padding", id3v2TagOf(3, title), 10 + title.size() + grows + kId3v2GrownPadding},
        {"a footer", id3v2TagOf(4, id3v2Frame(4, "TIT2", latin1Text("0123456789")), 0x10) + "3DI" + std::string("\x04\0\x10", 3) +
                         syncsafe(static_cast<std::uint32_t>(title.size())),
         10 + title.size() + grows + 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Id3v2Rewrite written = rewriteId3v2Tag(c.tag, changing(T::Title, longer));
        ASSERT_FALSE(written.refusal);
        EXPECT_EQ(written.tag.size(), c.length);
        Id3v2HeaderBytes header{};
        std::copy_n(written.tag.begin(), header.size(), header.begin());
        EXPECT_EQ(id3v2TagLength(header), c.length);
        EXPECT_EQ(textOf(readBack(written.tag), T::Title), longer);
        if (written.tag[5] & 0x10) {
            EXPECT_EQ(written.tag.substr(written.tag.size() - 10), "3DI" + written.tag.substr(3, 7));
        }
    }

}

TEST(Id3v2Rewrite, TrackKeepsItsTotalAndCommentItsLanguage)
{
    const struct { const char* old; const char* typed; const char* written; } tracks[] = {
        {"3/12", "5", "5/12"}, {"3/12", "5/10", "5/10"}, {"3", "5", "5"}, {nullptr, "5", "5"},
    };
    for (const auto& c : tracks) {
        SCOPED_TRACE(c.typed);
        const std::string old = c.old ? id3v2Frame(4, "TRCK", latin1Text(c.old)) : "";
        const Id3v2Rewrite written = rewriteId3v2Tag(id3v2TagOf(4, old + std::string(50, '\0')), changing(T::Track, c.typed));
        ASSERT_FALSE(written.refusal);
        EXPECT_EQ(textOf(readBack(written.tag), T::Track), c.written);
    }

    // The comment with a description stays; the one without, which players
    // show, keeps its language; a new one is in French.
    const std::string described = id3v2Frame(3, "COMM", latin1Text("eng") + "iTunNORM" + '\0' + "00000A");
    const Id3v2Rewrite kept = rewriteId3v2Tag(
        id3v2TagOf(3, described + id3v2Frame(3, "COMM", latin1Text("deu") + '\0' + "Alt") + std::string(50, '\0')),
        changing(T::Comment, "Neu"));
    ASSERT_FALSE(kept.refusal);
    EXPECT_EQ(kept.tag.substr(10, described.size()), described);
    EXPECT_EQ(kept.tag.substr(10 + described.size(), 18), id3v2Frame(3, "COMM", latin1Text("deu") + '\0' + "Neu"));
    const Id3v2Rewrite added = rewriteId3v2Tag(id3v2TagOf(3, described + std::string(50, '\0')), changing(T::Comment, "Neuf"));
    ASSERT_FALSE(added.refusal);
    EXPECT_EQ(added.tag.substr(10 + described.size(), 19), id3v2Frame(3, "COMM", latin1Text("fra") + '\0' + "Neuf"));
}

// An emptied field leaves no frame that a player could show instead: a
// year's TYER beside its TDRC, a second title, every comment without
// description; the comment with one stays.
TEST(Id3v2Rewrite, RemovalLeavesNoFrameToFallBackOn)
{
    const std::string described = id3v2Frame(4, "COMM", latin1Text("eng") + "desc" + '\0' + "kept");
    const std::string tag = id3v2TagOf(4, id3v2Frame(4, "TDRC", latin1Text("2001")) + id3v2Frame(4, "TIT2", latin1Text("A")) +
                                              id3v2Frame(4, "COMM", latin1Text("eng") + '\0' + "one") + described +
                                              id3v2Frame(4, "TYER", latin1Text("1999")) + id3v2Frame(4, "TIT2", latin1Text("B")) +
                                              id3v2Frame(4, "COMM", latin1Text("fra") + '\0' + "two"));
    Id3v2Changes changes;
    changes[T::Year] = "";
    changes[T::Title] = "";
    changes[T::Comment] = "";
    const Id3v2Rewrite removed = rewriteId3v2Tag(tag, changes);
    ASSERT_FALSE(removed.refusal);
    const std::string padding(tag.size() - 10 - described.size(), '\0');
    EXPECT_EQ(removed.tag, id3v2TagOf(4, described + padding));
}

// A version 2.4 tag that says its frames are unsynchronised gets its
// changed frame unsynchronised, and flagged so.
TEST(Id3v2Rewrite, ChangedFrameOfAnUnsynchronisedTag)
{
    const std::string tag = id3v2TagOf(4, id3v2Frame(4, "TIT2", latin1Text("x"), 0x0002) + std::string(50, '\0'), 0x80);
    const Id3v2Rewrite written = rewriteId3v2Tag(tag, changing(T::Title, "ÿÿ"));
    ASSERT_FALSE(written.refusal);
    EXPECT_EQ(frameIn(written.tag, "TIT2"), id3v2Frame(4, "TIT2", std::string("\0\xFF\0\xFF\0", 5), 0x0002));
    EXPECT_EQ(textOf(readBack(written.tag), T::Title), "ÿÿ");
}

struct RefusedTag {
    const char* name;
    std::string tag;
    Refusal refusal;
};

class RewriteRefusal : public testing::TestWithParam<RefusedTag> {};

// Refused before anything is made, and said the same by the check that
// reads only headers and padding.
TEST_P(RewriteRefusal, NeverWritten)
{
    const RefusedTag& c = GetParam();
    const Id3v2Rewrite written = rewriteId3v2Tag(c.tag, changing(T::Artist, "New"));
    EXPECT_EQ(written.refusal, c.refusal);
    EXPECT_TRUE(written.tag.empty());
    Id3v2BytesSource source(c.tag);
    EXPECT_EQ(id3v2RewriteRefusal(source), c.refusal);
}

const std::string kTitle3 = id3v2Frame(3, "TIT2", latin1Text("T"));
const std::string kTitle4 = id3v2Frame(4, "TIT2", latin1Text("T"));

INSTANTIATE_TEST_SUITE_P(Id3v2Rewrite, RewriteRefusal, testing::Values(
    RefusedTag{"NoTag", "TAG", Refusal::NotATag},
    RefusedTag{"CutShort", id3v2TagOf(3, kTitle3 + std::string(100, '\0')).substr(0, 50), Refusal::NotATag},
    RefusedTag{"Version22", id3v2TagOf(2, id3v2Frame(2, "TT2", latin1Text("T"))), Refusal::Version22},
    RefusedTag{"Version23Unsynchronised", id3v2TagOf(3, kTitle3, 0x80), Refusal::Unsynchronised},
    RefusedTag{"Version23UnknownTagFlag", id3v2TagOf(3, kTitle3, 0x10), Refusal::UnknownFlag},
    RefusedTag{"Version24UnknownTagFlag", id3v2TagOf(4, kTitle4, 0x01), Refusal::UnknownFlag},
    RefusedTag{"Version23Crc", id3v2TagOf(3, bigEndian(10) + std::string("\x80\0", 2) + bigEndian(0) + bigEndian(0) + kTitle3, 0x40),
               Refusal::ExtendedHeaderCrc},
    RefusedTag{"Version24Crc", id3v2TagOf(4, syncsafe(11) + "\x01\x20" + std::string(5, '\0') + kTitle4, 0x40),
               Refusal::ExtendedHeaderCrc},
    RefusedTag{"Version23UnknownExtendedFlag", id3v2TagOf(3, bigEndian(6) + std::string("\0\x01", 2) + bigEndian(0) + kTitle3, 0x40),
               Refusal::UnknownFlag},
    RefusedTag{"Version24TwoExtendedFlagBytes", id3v2TagOf(4, syncsafe(7) + std::string("\x02\0\0", 3) + kTitle4, 0x40),
               Refusal::UnknownFlag},
    RefusedTag{"Version23Compressed", id3v2TagOf(3, id3v2Frame(3, "TIT2", bigEndian(2) + "xx", 0x0080)), Refusal::Compressed},
    RefusedTag{"Version24Compressed", id3v2TagOf(4, id3v2Frame(4, "TIT2", syncsafe(2) + "xx", 0x0009)), Refusal::Compressed},
    RefusedTag{"Version23Encrypted", id3v2TagOf(3, id3v2Frame(3, "APIC", "\x01xx", 0x0040)), Refusal::Encrypted},
    RefusedTag{"Version24Encrypted", id3v2TagOf(4, id3v2Frame(4, "APIC", "\x01xx", 0x0004)), Refusal::Encrypted},
    RefusedTag{"Version23Grouped", id3v2TagOf(3, id3v2Frame(3, "TALB", "\x01\0x", 0x0020)), Refusal::Grouped},
    RefusedTag{"Version24Grouped", id3v2TagOf(4, id3v2Frame(4, "TALB", "\x01\0x", 0x0040)), Refusal::Grouped},
    RefusedTag{"Version23UnknownFrameFlag", id3v2TagOf(3, id3v2Frame(3, "TALB", "\0x", 0x0010)), Refusal::UnknownFlag},
    RefusedTag{"Version24UnknownFrameFlag", id3v2TagOf(4, id3v2Frame(4, "TALB", "\0x", 0x8000)), Refusal::UnknownFlag},
    RefusedTag{"BytesThatAreNoFrame", id3v2TagOf(3, kTitle3 + "Tit2" + std::string(20, 'z')), Refusal::UnwalkedFrames},
    RefusedTag{"FramePastTheEnd", id3v2TagOf(3, kTitle3 + "TPE1" + bigEndian(500) + std::string("\0\0abc", 5)),
               Refusal::UnwalkedFrames},
    RefusedTag{"BadExtendedHeaderSize", id3v2TagOf(4, syncsafe(500) + "\x01\0" + kTitle4, 0x40), Refusal::UnwalkedFrames},
    RefusedTag{"BytesInThePadding", id3v2TagOf(3, kTitle3 + std::string(5000, '\0') + "x" + std::string(10, '\0')),
               Refusal::BytesAfterFrames}),
    [](const testing::TestParamInfo<RefusedTag>& refused) { return refused.param.name; });

TEST(Id3v2Rewrite, TagsThatCanBeWrittenAreNotRefused)
{
    for (const std::string& tag : {id3v2TagOf(3, kTitle3 + std::string(10, '\0'), 0x20), id3v2TagOf(4, kTitle4, 0x80),
                                   id3v2TagOf(4, syncsafe(7) + std::string("\x01\x40\0", 3) + kTitle4 + std::string(20, '\0'), 0x40),
                                   id3v2TagOf(4, ""), id3v2TagOf(3, std::string(10, '\0'))}) {
        Id3v2BytesSource source(tag);
        EXPECT_FALSE(id3v2RewriteRefusal(source));
        const Id3v2Rewrite written = rewriteId3v2Tag(tag, changing(T::Artist, "New"));
        ASSERT_FALSE(written.refusal);
        EXPECT_EQ(textOf(readBack(written.tag), T::Artist), "New");
    }
    EXPECT_EQ(rewriteId3v2Tag(id3v2TagOf(4, kTitle4), changing(T::Title, "\xC3")).refusal, Refusal::BadText);
}

// The files that the host's taggers made can be written; those made byte by
// byte to push the readers mostly cannot. Read from the file, frames'
// headers and padding only.
TEST(Id3v2Rewrite, TheRefusalOfEachMadeFile)
{
    if (madeFilesFolder().empty())
        GTEST_SKIP() << "TAGUEUR_ID3V2_FILES names no folder of files made by make_id3v2_files";
    const struct { const char* file; std::optional<Refusal> refusal; } cases[] = {
        {"v24_utf8.mp3", std::nullopt}, {"v23_utf16.mp3", std::nullopt}, {"eyed3_v23.mp3", std::nullopt},
        {"v24_picture.mp3", std::nullopt}, {"v23_extended.mp3", std::nullopt}, {"v24_footer.mp3", std::nullopt},
        {"v23_bad_encoding.mp3", std::nullopt}, {"v24_huge_title.mp3", std::nullopt},
        {"v22.mp3", Refusal::Version22}, {"v23_unsynchronised.mp3", Refusal::Unsynchronised},
        {"v23_compressed.mp3", Refusal::Compressed}, {"v24_compressed.mp3", Refusal::Compressed},
        {"v23_compressed_bomb.mp3", Refusal::Compressed}, {"v23_frame_past_end.mp3", Refusal::UnwalkedFrames},
        {"v23_past_end.mp3", Refusal::NotATag},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(id3v2RewriteRefusal(madeFile(c.file)), c.refusal);
    }
    for (const char* file : {"random_0.mp3", "random_1.mp3", "random_2.mp3", "random_3.mp3"}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(id3v2RewriteRefusal(madeFile(file)));
    }
}

} // namespace
