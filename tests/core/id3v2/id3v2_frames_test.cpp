// SPDX-License-Identifier: GPL-3.0-or-later
// Our walk over an ID3v2 tag's frame headers, on tags built byte by byte.
#include "id3v2_bytes.h"
#include "id3v2_frames.h"

#include <gtest/gtest.h>

namespace {

struct Walked {
    std::optional<Id3v2Walk> walk;
    bool whole = false;
};

Walked walkOf(const std::string& tag)
{
    Id3v2BytesSource source(tag);
    std::optional<Id3v2TagBody> body = Id3v2TagBody::of(source);
    if (!body)
        return {};
    return {walkId3v2Frames(*body), body->whole()};
}

using End = Id3v2Walk::End;

TEST(Id3v2Frames, EachFrameHeaderUntilTheWalkEnds)
{
    const std::string body200(200, 'b');
    const std::string v4Plain = std::string("TPE1") + bigEndian(200) + std::string(2, '\0') + body200;
    const struct {
        const char* name;
        std::string tag;
        std::vector<std::pair<std::string, std::uint32_t>> frames; // id and size
        End end;
        std::uint64_t framesStart;
    } cases[] = {
        {"version 2.3, then padding", id3v2TagOf(3, id3v2Frame(3, "TIT2", latin1Text("T")) + id3v2Frame(3, "APIC", body200) +
                                                        std::string(50, '\0')),
         {{"TIT2", 2}, {"APIC", 200}}, End::Padding, 0},
        {"version 2.4's sizes are syncsafe", id3v2TagOf(4, id3v2Frame(4, "TPE1", body200) + id3v2Frame(4, "TIT2", "x")),
         {{"TPE1", 200}, {"TIT2", 1}}, End::EndOfTag, 0},
        {"a version 2.4 size with a high bit is a plain number", id3v2TagOf(4, v4Plain), {{"TPE1", 200}}, End::EndOfTag, 0},
        {"version 2.2's ids and sizes", id3v2TagOf(2, id3v2Frame(2, "TT2", latin1Text("T")) + id3v2Frame(2, "TP1", body200)),
         {{"TT2", 2}, {"TP1", 200}}, End::EndOfTag, 0},
        {"bytes that are no frame", id3v2TagOf(3, id3v2Frame(3, "TIT2", "x") + "Tit2" + std::string(20, 'z')),
         {{"TIT2", 1}}, End::NotAFrame, 0},
        {"a header cut by the tag's end", id3v2TagOf(3, id3v2Frame(3, "TIT2", "x") + std::string("TPE1\0\0", 6)), {{"TIT2", 1}}, End::NotAFrame, 0},
        {"a frame that runs past the tag's end", id3v2TagOf(3, id3v2Frame(3, "TIT2", "x") + "TPE1" + bigEndian(500) + std::string("\0\0abc", 5)),
         {{"TIT2", 1}, {"TPE1", 500}}, End::EndOfTag, 0},
        {"version 2.3's extended header leaves out its size",
         id3v2TagOf(3, bigEndian(6) + std::string(6, '\0') + id3v2Frame(3, "TIT2", "x"), 0x40), {{"TIT2", 1}}, End::EndOfTag, 10},
        {"version 2.4's counts it", id3v2TagOf(4, syncsafe(6) + "\x01" + '\0' + id3v2Frame(4, "TIT2", "x"), 0x40),
         {{"TIT2", 1}}, End::EndOfTag, 6},
        {"version 2.3 unsynchronised, frame headers too",
         id3v2TagOf(3, unsynchronised(id3v2Frame(3, "TIT2", std::string(255, '\xFF')) + id3v2Frame(3, "TPE1", "\xFF")), 0x80),
         {{"TIT2", 255}, {"TPE1", 1}}, End::EndOfTag, 0},
        {"no frame", id3v2TagOf(4, std::string(100, '\0')), {}, End::Padding, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Walked walked = walkOf(c.tag);
        ASSERT_TRUE(walked.walk);
        const Id3v2Walk& walk = *walked.walk;
        EXPECT_EQ(walk.end, c.end);
        EXPECT_EQ(walk.framesStart, c.framesStart);
        ASSERT_EQ(walk.frames.size(), c.frames.size());
        std::uint64_t offset = c.framesStart;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            EXPECT_EQ(walk.frames[i].id, c.frames[i].first);
            EXPECT_EQ(walk.frames[i].size, c.frames[i].second);
            EXPECT_EQ(walk.frames[i].offset, offset);
            offset = walk.frames[i].dataOffset() + walk.frames[i].size;
        }
        EXPECT_EQ(!walk.frames.empty() && walk.frames.back().cutShort, c.name == std::string("a frame that runs past the tag's end"));
    }
}

TEST(Id3v2Frames, FramesThatCannotBeFound)
{
    const struct { const char* name; std::string tag; } cases[] = {
        {"version 2.2 compressed", id3v2TagOf(2, id3v2Frame(2, "TT2", "x"), 0x40)},
        {"an extended header past the tag", id3v2TagOf(3, bigEndian(60) + std::string(6, '\0'), 0x40)},
        {"an extended header too short", id3v2TagOf(4, syncsafe(5) + std::string(6, '\0'), 0x40)},
        {"an extended header's size not syncsafe", id3v2TagOf(4, std::string("\0\0\0\x86", 4) + std::string(200, '\0'), 0x40)},
        {"version 2.3's smaller than 6", id3v2TagOf(3, bigEndian(2) + std::string(20, '\0'), 0x40)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Walked walked = walkOf(c.tag);
        EXPECT_FALSE(walked.walk);
    }
    EXPECT_FALSE(walkOf("ID3\x05").walk);
}

// However many frames a tag holds, the walk's list is bounded.
TEST(Id3v2Frames, TheWalkStopsAfterItsMostFrames)
{
    std::string frames;
    for (std::size_t i = 0; i <= Id3v2Walk::kMostFrames; ++i)
        frames += id3v2Frame(4, "PRIV", "x");
    const Walked walked = walkOf(id3v2TagOf(4, frames));
    ASSERT_TRUE(walked.walk);
    EXPECT_EQ(walked.walk->end, End::TooManyFrames);
    EXPECT_EQ(walked.walk->frames.size(), Id3v2Walk::kMostFrames);
}

// A size past the end of the bytes walks what there is.
TEST(Id3v2Frames, ATagCutByTheEndOfTheFile)
{
    std::string tag = id3v2TagOf(3, id3v2Frame(3, "TIT2", "x") + std::string(1000, '\0'));
    tag.resize(30);
    const Walked walked = walkOf(tag);
    ASSERT_TRUE(walked.walk);
    EXPECT_FALSE(walked.whole);
    EXPECT_EQ(walked.walk->frames.size(), 1u);
    EXPECT_TRUE(walkOf(id3v2TagOf(3, id3v2Frame(3, "TIT2", "x"))).whole);
}

TEST(Id3v2Frames, FormatFlagsAsEachVersionPlacesThem)
{
    const struct { int version; std::uint16_t flags; unsigned char tagFlags; Id3v2FrameFormat format; } cases[] = {
        {3, 0x0080, 0, {.compressed = true}},
        {3, 0x0040, 0, {.encrypted = true}},
        {3, 0x0020, 0, {.grouped = true}},
        {3, 0xE000, 0, {}},
        {3, 0x0001, 0, {.unknownFlags = true}},
        {4, 0x0040, 0, {.grouped = true}},
        {4, 0x0008, 0, {.compressed = true}},
        {4, 0x0004, 0, {.encrypted = true}},
        {4, 0x0002, 0, {.unsynchronised = true}},
        {4, 0x0000, 0x80, {.unsynchronised = true}},
        {4, 0x0001, 0, {.dataLength = true}},
        {4, 0x7000, 0, {}},
        {4, 0x0080, 0, {.unknownFlags = true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << " " << c.flags);
        Id3v2TagHeader tag;
        tag.version = c.version;
        tag.flags = c.tagFlags;
        Id3v2FrameEntry frame;
        frame.flags = c.flags;
        const Id3v2FrameFormat format = id3v2FrameFormat(tag, frame);
        EXPECT_EQ(format.compressed, c.format.compressed);
        EXPECT_EQ(format.encrypted, c.format.encrypted);
        EXPECT_EQ(format.grouped, c.format.grouped);
        EXPECT_EQ(format.unsynchronised, c.format.unsynchronised);
        EXPECT_EQ(format.dataLength, c.format.dataLength);
        EXPECT_EQ(format.unknownFlags, c.format.unknownFlags);
    }
}

} // namespace
