// SPDX-License-Identifier: GPL-3.0-or-later
#include "int_conversion.h"
#include "track_number.h"

#include <gtest/gtest.h>

namespace {

TEST(parseTrack, DigitsUpTo255)
{
    const struct { const char* text; int track; } cases[] = {
        {"", 0}, {"0", 0}, {"000", 0}, {"1", 1}, {"007", 7}, {"99", 99}, {"255", 255}, {"0000255", 255},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseTrack(c.text), c.track) << c.text;
}

// The texts that a paste may bring, and the numbers that a tag cannot hold.
TEST(parseTrack, RefusesWithTheTextInTheError)
{
    const struct { const char* text; bool aboveRange; } cases[] = {
        {"256", true}, {"999", true}, {"0256", true}, {"1000", true}, {"99999999999999999999999", true},
        {"-1", false}, {"+5", false}, {" 5", false}, {"5 ", false}, {"$FF", false}, {"0x10", false},
        {"1a", false}, {"\xE9", false}, {"\xB2", false}, // a superscript two is no digit here
    };
    for (const auto& c : cases) {
        try {
            parseTrack(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const TrackRangeError& e) {
            EXPECT_TRUE(c.aboveRange) << c.text;
            EXPECT_EQ(e.text(), c.text);
        } catch (const ConvertError& e) {
            EXPECT_FALSE(c.aboveRange) << c.text;
            EXPECT_EQ(e.text(), c.text);
        }
    }
}

TEST(trackText, NoneIsEmptyAndEveryNumberComesBack)
{
    EXPECT_EQ(trackText(0), "");
    for (int track = 1; track <= kHighestTrack; ++track) {
        const std::string text = trackText(static_cast<std::uint8_t>(track));
        EXPECT_NE(text.front(), '0') << text;
        EXPECT_EQ(parseTrack(text), track);
    }
}

} // namespace
