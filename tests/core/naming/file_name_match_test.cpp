// SPDX-License-Identifier: GPL-3.0-or-later
// The values a name gives through a pattern, and the rule where it splits in
// more than one way.
#include "file_name_match.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Values = std::map<CellField, std::string>;

// A name to be read back through a pattern, given without extension since matchFileName is handed
// the text as it stands.
struct MatchCase {
    const char* name;
    std::string pattern;
    std::string fileName;
    // Fields absent from the map must come back without a value, which is not the same as an empty
    // one: EmptyFirstValue expects an artist of "".
    std::optional<Values> values; // nullopt: no match
    // True where another split would also have matched; the values are then those the rule chose.
    bool ambiguous = false;
};

class NameMatch : public ::testing::TestWithParam<MatchCase> {};

// Checks the fields the pattern does not name as well, so a value put under the wrong field fails
// twice: where it is and where it should be.
TEST_P(NameMatch, GivesEachCodesValue)
{
    const MatchCase& c = GetParam();
    const auto pattern = std::get<FileNamePattern>(FileNamePattern::parse(c.pattern));
    const std::optional<FileNameMatch> match = matchFileName(pattern, c.fileName);
    // An ASSERT, since the loop below reads both optionals: past this line, a match means that the
    // expected values exist too.
    ASSERT_EQ(match.has_value(), c.values.has_value());
    if (!match)
        return;
    // Goes through the fields by number rather than through the expected map, which could not show
    // a value that nobody expected.
    for (std::size_t i = 0; i < kId3v2TextCount; ++i) {
        const auto field = static_cast<CellField>(i);
        const auto expected = c.values->find(field);
        if (expected == c.values->end())
            EXPECT_FALSE((*match)[field].has_value()) << "field " << i;
        else
            EXPECT_EQ((*match)[field], expected->second) << "field " << i;
    }
    EXPECT_EQ(match->ambiguous, c.ambiguous);
}

using F = CellField;

// Values come back as the text in the name, unconverted: the track stays "03". A split is counted
// by where the separator can begin, overlaps included: in "A---B" the "--" can start at 1, leaving
// "-B", or at 2, leaving "B" after an artist "A-". The first is taken and the match is ambiguous.
// The last two patterns are accepted by parse but cannot be read back, so they match nothing even
// where a split seems plain.
INSTANTIATE_TEST_SUITE_P(
    Names, NameMatch,
    ::testing::Values(
        MatchCase{"Title", "%t", "Titre", Values{{F::Title, "Titre"}}},
        MatchCase{"Artist", "%a", "Artiste", Values{{F::Artist, "Artiste"}}},
        MatchCase{"Album", "%b", "Album", Values{{F::Album, "Album"}}},
        MatchCase{"Year", "%y", "1999", Values{{F::Year, "1999"}}},
        MatchCase{"Track", "%n", "03", Values{{F::Track, "03"}}},
        MatchCase{"Comment", "%c", "Note", Values{{F::Comment, "Note"}}},
        MatchCase{"Genre", "%g", "17", Values{{F::Genre, "17"}}},
        MatchCase{"ThreeCodes", "%n - %a - %t", "03 - Artiste - Titre",
                  Values{{F::Track, "03"}, {F::Artist, "Artiste"}, {F::Title, "Titre"}}},
        MatchCase{"TextAround", "[%y] %b", "[1999] Album", Values{{F::Year, "1999"}, {F::Album, "Album"}}},
        MatchCase{"TextAtTheEnd", "%t (live)", "Titre (live)", Values{{F::Title, "Titre"}}},
        MatchCase{"PercentSign", "%t 100%%", "Titre 100%", Values{{F::Title, "Titre"}}},
        // The separator is matched whole: its dash alone does not split.
        MatchCase{"SeparatorsCharacterInAValue", "%a - %t", "T-Pain - Titre",
                  Values{{F::Artist, "T-Pain"}, {F::Title, "Titre"}}},
        MatchCase{"SeparatorsSpacesInAValue", "%a - %t", "Daft Punk - One More Time",
                  Values{{F::Artist, "Daft Punk"}, {F::Title, "One More Time"}}},
        // The rule: shortest first, the last code takes the rest.
        MatchCase{"SeparatorTwice", "%a - %t", "A - B - C", Values{{F::Artist, "A"}, {F::Title, "B - C"}}, true},
        MatchCase{"SeparatorTwiceBeforeText", "%a - %t.", "A - B - C.",
                  Values{{F::Artist, "A"}, {F::Title, "B - C"}}, true},
        // Only one split lets the rest match: not ambiguous.
        MatchCase{"OneSplitOfSeveralSeparators", "%n - %a - %t (%y)", "01 - A - B (1999)",
                  Values{{F::Track, "01"}, {F::Artist, "A"}, {F::Title, "B"}, {F::Year, "1999"}}},
        // The title cannot stop at its first "!": the name would not end there.
        MatchCase{"ShortestThatLetsTheRestMatch", "%a - %t!", "A - B! - C!",
                  Values{{F::Artist, "A"}, {F::Title, "B! - C"}}, true},
        // The rule's price, which the ambiguity lets the window tell.
        MatchCase{"ShortestFirstEvenInBrackets", "%t (%y)", "Titre (live) (1999)",
                  Values{{F::Title, "Titre"}, {F::Year, "live) (1999"}}, true},
        MatchCase{"OverlappingSeparator", "%a--%t", "A---B", Values{{F::Artist, "A"}, {F::Title, "-B"}}, true},
        MatchCase{"MultiByteValues", "%a — %t", "Édith Piaf — Non, je ne regrette rien",
                  Values{{F::Artist, "Édith Piaf"}, {F::Title, "Non, je ne regrette rien"}}},
        MatchCase{"EmptyFirstValue", "%a - %t", " - Titre", Values{{F::Artist, ""}, {F::Title, "Titre"}}},
        MatchCase{"EmptyLastValue", "%a - %t", "Artiste - ", Values{{F::Artist, "Artiste"}, {F::Title, ""}}},
        MatchCase{"EmptyName", "%t", "", Values{{F::Title, ""}}},
        MatchCase{"NoSeparator", "%a - %t", "Artiste Titre", std::nullopt},
        MatchCase{"SeparatorOfOtherSpaces", "%a - %t", "Artiste-Titre", std::nullopt},
        MatchCase{"TextBeforeMissing", "[%y] %b", "1999 Album", std::nullopt},
        MatchCase{"TextAfterMissing", "%t (live)", "Titre (live) bis", std::nullopt},
        // Literal text is matched as written, case and all.
        MatchCase{"TextInOtherCase", "%t (live)", "Titre (LIVE)", std::nullopt},
        MatchCase{"SideBySideCodesReadNothing", "%n%t", "03Titre", std::nullopt},
        MatchCase{"RepeatedCodeReadsNothing", "%a - %a", "A - A", std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(NameMatchBound, ANameLongerThanAnySystemHoldsMatchesNothing)
{
    const auto pattern = std::get<FileNamePattern>(FileNamePattern::parse("%a - %t"));
    // The " - b" takes four bytes, which brings the name to exactly kLongestMatchedName: the bound
    // itself still matches.
    const std::string longest = std::string(kLongestMatchedName - 4, 'a') + " - b";
    EXPECT_TRUE(matchFileName(pattern, longest).has_value());
    // One byte more, and still a name that "%a - %t" would split, so the length alone is what
    // refuses it.
    EXPECT_FALSE(matchFileName(pattern, longest + "b").has_value());
}

// Many separators and many codes: the split is found without trying every one.
TEST(NameMatchBound, ManySeparatorsSplitByTheRule)
{
    // Seven codes with six "-" between them and a final ".", which the first name lacks and the
    // second has.
    const auto pattern = std::get<FileNamePattern>(FileNamePattern::parse("%n-%a-%b-%t-%y-%g-%c."));
    // One short of the bound, to leave room for the "-" added on the next line.
    std::string name(kLongestMatchedName - 1, '-');
    const std::optional<FileNameMatch> match = matchFileName(pattern, name + "-");
    // At the bound and not past it, so the name is refused for want of its final ".". This is the
    // costly case: a search that tried each way to place six separators among so many dashes would
    // go through them all before giving up.
    ASSERT_FALSE(match.has_value());
    // Now kLongestMatchedName - 2 dashes and the "." that the pattern ends with.
    name.back() = '.';
    const std::optional<FileNameMatch> found = matchFileName(pattern, name);
    ASSERT_TRUE(found.has_value());
    // Shortest first: the first dash is taken as the separator at once, which leaves the track
    // present but empty.
    EXPECT_EQ((*found)[CellField::Track], "");
    // The six separators take the first six dashes, and the last code gets the rest: the length
    // less 2, less 6.
    EXPECT_EQ((*found)[CellField::Comment], std::string(kLongestMatchedName - 8, '-'));
    // Any separator could have been found further on, with the comment shorter for it.
    EXPECT_TRUE(found->ambiguous);
}

} // namespace
