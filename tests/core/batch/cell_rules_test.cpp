// SPDX-License-Identifier: GPL-3.0-or-later
// What a cell refuses, as bytes the window's validator already fitted.
#include "cell_rules.h"

#include <gtest/gtest.h>

namespace {

// A refusal of nullopt means the value is accepted. The comment width is passed by the caller, as
// it depends on the row's track: 30 bytes without one, 28 with one. The other fields here are
// given 30 and do not depend on it.
struct RuleCase {
    const char* name;
    CellField field;
    std::string bytes;
    std::size_t commentWidth;
    std::optional<CellRefusal> refusal;
};

class CellRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(CellRule, RefusesWhatTheFieldCannotHold)
{
    const RuleCase& c = GetParam();
    EXPECT_EQ(cellRefusal(c.field, c.bytes, c.commentWidth), c.refusal);
}

// The limits are tried from both sides: 30 and 31 bytes for a title, 255 and 256 for a number.
// Genre is judged by value and not by length, so forty zeros before 17 pass, while forty nines
// must be refused as too high rather than overflow. Signs, spaces and hexadecimal are not digits.
INSTANTIATE_TEST_SUITE_P(
    Cells, CellRule,
    ::testing::Values(
        RuleCase{"TitleOfThirtyBytes", CellField::Title, std::string(30, 'x'), 30, std::nullopt},
        RuleCase{"TitleOfThirtyOne", CellField::Title, std::string(31, 'x'), 30, CellRefusal::TooLong},
        // Bytes, not characters: the page's bytes are what the field holds.
        RuleCase{"ArtistOfThirtyOneHighBytes", CellField::Artist, std::string(31, '\xe9'), 30, CellRefusal::TooLong},
        RuleCase{"AlbumEmpty", CellField::Album, "", 30, std::nullopt},
        RuleCase{"YearOfFourDigits", CellField::Year, "1999", 30, std::nullopt},
        RuleCase{"YearOfFiveDigits", CellField::Year, "19999", 30, CellRefusal::TooLong},
        RuleCase{"YearWithALetter", CellField::Year, "199x", 30, CellRefusal::NotDigits},
        RuleCase{"YearWithASpace", CellField::Year, " 199", 30, CellRefusal::NotDigits},
        RuleCase{"CommentOfThirtyBesideNoTrack", CellField::Comment, std::string(30, 'c'), 30, std::nullopt},
        RuleCase{"CommentOfTwentyNineBesideATrack", CellField::Comment, std::string(29, 'c'), 28,
                 CellRefusal::TooLong},
        RuleCase{"CommentOfTwentyEightBesideATrack", CellField::Comment, std::string(28, 'c'), 28, std::nullopt},
        RuleCase{"GenreEmptyIsNone", CellField::Genre, "", 30, std::nullopt},
        RuleCase{"Genre255", CellField::Genre, "255", 30, std::nullopt},
        RuleCase{"Genre256", CellField::Genre, "256", 30, CellRefusal::AboveHighest},
        RuleCase{"GenreOfManyZeros", CellField::Genre, std::string(40, '0') + "17", 30, std::nullopt},
        RuleCase{"GenreOfManyDigits", CellField::Genre, std::string(40, '9'), 30, CellRefusal::AboveHighest},
        RuleCase{"GenreInHexadecimal", CellField::Genre, "0x11", 30, CellRefusal::NotDigits},
        RuleCase{"GenreNegative", CellField::Genre, "-1", 30, CellRefusal::NotDigits},
        RuleCase{"Track255", CellField::Track, "255", 30, std::nullopt},
        RuleCase{"Track256", CellField::Track, "256", 30, CellRefusal::AboveHighest},
        RuleCase{"TrackWithASign", CellField::Track, "+3", 30, CellRefusal::NotDigits},
        RuleCase{"TrackEmptyIsNone", CellField::Track, "", 30, std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

struct NormalCase {
    CellField field;
    std::string bytes;
    std::string normal;
};

// Track and genre lose their leading zeros, so "007" becomes "7". A track of "0" becomes empty,
// since zero in the tag means no track, but genre "0" stays because it is a real genre. A year is
// text and keeps its zero, and a title keeps its spaces.
TEST(CellRule, NumbersTakeTheFormTheTagGivesBack)
{
    const NormalCase cases[] = {
        {CellField::Track, "007", "7"}, {CellField::Track, "0", ""},  {CellField::Track, "", ""},
        {CellField::Genre, "017", "17"}, {CellField::Genre, "", ""},  {CellField::Genre, "0", "0"},
        {CellField::Year, "0999", "0999"}, {CellField::Title, " a ", " a "},
    };
    // The input is printed on failure, as the loop alone would not tell which case broke.
    for (const NormalCase& c : cases)
        EXPECT_EQ(normalCellText(c.field, c.bytes), c.normal) << c.bytes;
}

} // namespace
