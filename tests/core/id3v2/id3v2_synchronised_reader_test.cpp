// SPDX-License-Identifier: GPL-3.0-or-later
// A tag unsynchronised as a whole, read a block at a time: every read gives
// what undoing the whole tag at once would, wherever the blocks cut it.
#include "id3v2_bytes.h"
#include "id3v2_synchronised_reader.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(Id3v2Unsynchronisation, AZeroAfter0xFFIsDropped)
{
    const struct {
        std::string bytes;
        bool afterFF;
        std::string undone;
    } cases[] = {
        {std::string("a\xFF\0b", 4), false, "a\xFF" "b"},
        {std::string("\xFF\0\0", 3), false, std::string("\xFF\0", 2)},
        {std::string("\xFF\xFF\0\0", 4), false, std::string("\xFF\xFF\0", 3)},
        {std::string("\xFF", 1), false, "\xFF"},
        {std::string("\0\0a", 3), true, std::string("\0a", 2)},
        {std::string("\0a", 2), false, std::string("\0a", 2)},
        {std::string("a\0", 2), true, std::string("a\0", 2)},
        {"", true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withoutUnsynchronisation(c.bytes, c.afterFF), c.undone);
}

std::string randomBytes(std::size_t size, unsigned seed)
{
    // Mostly 0xFF and zeros, so that pairs fall across every boundary.
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        const auto r = random() % 5;
        c = r < 2 ? '\xFF' : r < 4 ? '\0' : static_cast<char>('a' + random() % 26);
    }
    return bytes;
}

TEST(Id3v2SynchronisedReader, EveryReadAsTheWholeUndone)
{
    const std::string before = "ID3 header";
    const std::string after(20, '\xFF'); // audio, which is no part of the tag
    const std::string tags[] = {std::string(), std::string("\xFF\0", 2), std::string(40, '\xFF'),
                                unsynchronised(std::string(33, '\xFF')), randomBytes(97, 1), randomBytes(300, 2)};
    for (const std::string& tag : tags) {
        const std::string whole = before + tag + after;
        const std::string undone = withoutUnsynchronisation(tag);
        for (const std::size_t blockSize : {1, 2, 3, 7, 64}) {
            SCOPED_TRACE(testing::Message() << tag.size() << " bytes, blocks of " << blockSize);
            Id3v2BytesSource source(whole);
            Id3v2SynchronisedReader reader(source, before.size(), tag.size(), blockSize);
            ASSERT_EQ(reader.size(), undone.size());
            // Backwards too, as the fill reads a frame after the walk went past it.
            for (std::size_t offset = undone.size() + 1; offset-- > 0;)
                for (const std::size_t length : {1, 2, 5, 64, 1000})
                    ASSERT_EQ(reader.read(offset, length), undone.substr(std::min(offset, undone.size()), length))
                        << "at " << offset << ", " << length << " bytes";
        }
    }
}

TEST(Id3v2SynchronisedReader, ASourceThatEndsFirstGivesWhatItHolds)
{
    const std::string tag = randomBytes(50, 3);
    Id3v2BytesSource source(tag);
    Id3v2SynchronisedReader reader(source, 0, 1u << 30, 8);
    EXPECT_EQ(reader.size(), withoutUnsynchronisation(tag).size());
    EXPECT_EQ(reader.read(0, 1u << 20), withoutUnsynchronisation(tag));
}

} // namespace
