// SPDX-License-Identifier: GPL-3.0-or-later
// The rewrite against TagLib 1.13's own reading of the whole tag, on tags
// built byte by byte: what TagLib renames or keeps unknown on purpose is
// written; a frame it loses or sizes otherwise, in the old tag or the new,
// makes the rewrite refuse. The check that reads only frame headers cannot
// tell, and says nothing.
#include "id3v2_bytes.h"
#include "id3v2_reading.h"
#include "id3v2_rewrite.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

using T = Id3v2Text;
using Refusal = Id3v2RewriteRefusal;

Id3v2Changes changing(T text, const std::string& utf8)
{
    Id3v2Changes changes;
    changes[text] = utf8;
    return changes;
}

std::string footerOf(const std::string& tag) { return "3DI" + tag.substr(3, 7); }

// A chapter holding a chapter, depth times, around a title: TagLib parses
// each level on its stack, and a few megabytes of them overflow it.
std::string nestedChapters(int depth)
{
    const std::string title = id3v2Frame(4, "TIT2", latin1Text("Inner"));
    const std::string chapterStart = std::string("c\0", 2) + std::string(16, '\0');
    std::string headers;
    std::uint32_t size = static_cast<std::uint32_t>(title.size());
    std::vector<std::string> levels;
    for (int i = 0; i < depth; ++i) {
        size += static_cast<std::uint32_t>(chapterStart.size());
        levels.push_back("CHAP" + syncsafe(size) + std::string(2, '\0') + chapterStart);
        size += 10;
    }
    for (auto level = levels.rbegin(); level != levels.rend(); ++level)
        headers += *level;
    return headers + title;
}

struct AgreedTag {
    const char* name;
    std::string tag;
    T changed;
    const char* text = "2024";
};

Id3v2Texts textsOf(const std::string& tag)
{
    Id3v2BytesSource source(tag);
    return readId3v2Texts(source);
}

void PrintTo(const AgreedTag& c, std::ostream* out) { *out << c.name; }

class TagLibAgrees : public testing::TestWithParam<AgreedTag> {};

// Written, the other texts as they were, and written again with no change,
// byte for byte: the new tag is read alike too.
TEST_P(TagLibAgrees, Written)
{
    const AgreedTag& c = GetParam();
    const Id3v2Rewrite written = rewriteId3v2Tag(c.tag, changing(c.changed, c.text));
    ASSERT_FALSE(written.refusal) << static_cast<int>(*written.refusal);
    const Id3v2Texts before = textsOf(c.tag);
    const Id3v2Texts after = textsOf(written.tag);
    for (std::size_t i = 0; i < kId3v2TextCount; ++i) {
        const auto text = static_cast<T>(i);
        if (text == c.changed) {
            ASSERT_TRUE(after[text]);
            EXPECT_EQ(after[text]->utf8, c.text);
        } else {
            EXPECT_EQ(after[text], before[text]) << i;
        }
    }
    EXPECT_EQ(rewriteId3v2Tag(written.tag, Id3v2Changes{}).tag, written.tag);
}

std::string text3(const char* id, const std::string& text) { return id3v2Frame(3, id, latin1Text(text)); }
std::string text4(const char* id, const std::string& text) { return id3v2Frame(4, id, latin1Text(text)); }

std::string withFooter(const std::string& frames)
{
    const std::string tag = id3v2TagOf(4, frames, 0x10);
    return tag + footerOf(tag);
}

// Version 2.4's extended header of no flags.
const std::string kExtendedHeader = syncsafe(6) + std::string("\x01\0", 2);
const std::string kTitle3 = text3("TIT2", "Title");
const std::string kTitle4 = text4("TIT2", "Title");
const std::string kTrack4 = text4("TRCK", "1");
const std::string kLongTitle4 = text4("TIT2", "A title of more than ten bytes");

INSTANTIATE_TEST_SUITE_P(Id3v2TagLibAgreement, TagLibAgrees, testing::Values(
    // TYER, TORY and IPLS are TDRC, TDOR and TIPL to TagLib; TDAT, TIME,
    // RVAD, TSIZ, TRDA and EQUA stay unknown, and TDAT goes into TDRC.
    AgreedTag{"Version23DeprecatedFrames",
              id3v2TagOf(3, kTitle3 + text3("TPE1", "Artist") + text3("TYER", "1999") + text3("TDAT", "0103") +
                                text3("TIME", "1200") + id3v2Frame(3, "RVAD", std::string(10, '\x7F')) +
                                text3("TSIZ", "1234") + text3("TRDA", "1 June") +
                                id3v2Frame(3, "EQUA", std::string("\x10\x80\x10\0\x20", 5)) + text3("TORY", "1980") +
                                text3("IPLS", std::string("a\0b", 3)) + std::string(100, '\0')),
              T::Year},
    AgreedTag{"Version23YearAndDateOnly", id3v2TagOf(3, text3("TYER", "1999") + text3("TDAT", "3112")), T::Year},
    AgreedTag{"Version24Plain", id3v2TagOf(4, kTitle4 + text4("TDRC", "1999") + kTrack4), T::Year},
    // TagLib's own old typo for TDRC.
    AgreedTag{"Version24Trdc", id3v2TagOf(4, kTitle4 + text4("TRDC", "1999") + std::string(20, '\0')), T::Title},
    AgreedTag{"Version24Padding", id3v2TagOf(4, kTrack4 + std::string(4000, '\0')), T::Year},
    AgreedTag{"Version24UnsynchronisedFrames",
              id3v2TagOf(4, id3v2Frame(4, "TPE1", syncsafe(3) + latin1Text("\xFF\0x"), 0x0003) + kTitle4 + std::string(10, '\0')),
              T::Year},
    // The frames end further from the tag's end than the extended header's
    // size and ten bytes more.
    AgreedTag{"Version24ExtendedHeaderAndPadding", id3v2TagOf(4, kExtendedHeader + kTrack4 + std::string(100, '\0'), 0x40),
              T::Title},
    // The last frame, before the footer, holds more than ten bytes.
    AgreedTag{"Version24Footer", withFooter(kTrack4 + kLongTitle4), T::Title, "A new title, still long"},
    AgreedTag{"Version24DeepChapters", id3v2TagOf(4, nestedChapters(200000) + std::string(10, '\0')), T::Year}),
    [](const testing::TestParamInfo<AgreedTag>& agreed) { return agreed.param.name; });

struct DisagreedTag {
    const char* name;
    std::string tag;
    Id3v2Changes changes;
};

void PrintTo(const DisagreedTag& c, std::ostream* out) { *out << c.name; }

class TagLibDisagrees : public testing::TestWithParam<DisagreedTag> {};

TEST_P(TagLibDisagrees, Refused)
{
    const DisagreedTag& c = GetParam();
    const Id3v2Rewrite written = rewriteId3v2Tag(c.tag, c.changes);
    EXPECT_EQ(written.refusal, Refusal::FramesDisagree);
    EXPECT_TRUE(written.tag.empty());
    Id3v2BytesSource source(c.tag);
    EXPECT_FALSE(id3v2RewriteRefusal(source));
}

const Id3v2Changes kNewArtist = changing(T::Artist, "New");

INSTANTIATE_TEST_SUITE_P(Id3v2TagLibAgreement, TagLibDisagrees, testing::Values(
    // TagLib stops at a frame of no data, and loses what follows.
    DisagreedTag{"EmptyFrameBeforeOthers", id3v2TagOf(3, id3v2Frame(3, "TSIZ", "") + kTitle3 + std::string(50, '\0')), kNewArtist},
    DisagreedTag{"EmptyFrameLast", id3v2TagOf(4, kTitle4 + id3v2Frame(4, "PRIV", "") + std::string(50, '\0')), kNewArtist},
    // A data length and nothing after it.
    DisagreedTag{"DataLengthOnly",
                 id3v2TagOf(4, id3v2Frame(4, "PRIV", syncsafe(0), 0x0001) + kTitle4 + std::string(50, '\0')), kNewArtist},
    // Version 2.3's extended header size read as version 2.4's: TagLib
    // looks for frames four bytes early, and finds none.
    DisagreedTag{"Version23ExtendedHeader",
                 id3v2TagOf(3, bigEndian(6) + std::string(2, '\0') + bigEndian(100) + kTitle3 + std::string(100, '\0'), 0x40),
                 kNewArtist},
    // TagLib takes the extended header's size off the frames' end too.
    DisagreedTag{"Version24ExtendedHeaderNoPadding",
                 id3v2TagOf(4, syncsafe(7) + std::string("\x01\x40\0", 3) + text4("TIT2", "T"), 0x40), kNewArtist},
    // The old tag is read alike, but the new frame ends within that size
    // and ten bytes of the tag's end.
    DisagreedTag{"Version24ExtendedHeaderFilledByTheChange",
                 id3v2TagOf(4, kExtendedHeader + kTrack4 + std::string(16, '\0'), 0x40), changing(T::Title, "2024")},
    // And a footer's ten bytes, which are not in the tag's size.
    DisagreedTag{"Version24FooterAfterShortFrame", withFooter(kLongTitle4 + kTrack4), kNewArtist},
    // The old tag is read alike, but the change leaves a short frame last
    // before the footer: removed after it, or added.
    DisagreedTag{"Version24FooterShortFrameLeftLast", withFooter(kTrack4 + text4("TPE1", "Artist") + kLongTitle4),
                 changing(T::Title, "")},
    DisagreedTag{"Version24FooterShortFrameAdded", withFooter(kLongTitle4), changing(T::Track, "5")}),
    [](const testing::TestParamInfo<DisagreedTag>& disagreed) { return disagreed.param.name; });

} // namespace
