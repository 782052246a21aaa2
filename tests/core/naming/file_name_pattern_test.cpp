// SPDX-License-Identifier: GPL-3.0-or-later
// How a pattern's text is taken: its parts, and each problem where it is.
#include "file_name_pattern.h"

#include <gtest/gtest.h>

namespace {

// With its counterpart below, writes expected parts briefly. A part is either a code, with its
// field and an empty literal, or text, with no field.
PatternPart code(CellField field) { return PatternPart{field, {}}; }
PatternPart text(std::string literal) { return PatternPart{std::nullopt, std::move(literal)}; }

// The parts are listed in the pattern's order, which the comparison also checks.
struct PartsCase {
    const char* name;
    std::string pattern;
    std::vector<PatternPart> parts;
};

class PatternParts : public ::testing::TestWithParam<PartsCase> {};

TEST_P(PatternParts, AreTheCodesAndTheTextBetween)
{
    const PartsCase& c = GetParam();
    auto parsed = FileNamePattern::parse(c.pattern);
    // Stops here if the pattern was refused, since std::get on the next line would throw.
    ASSERT_TRUE(std::holds_alternative<FileNamePattern>(parsed));
    EXPECT_EQ(std::get<FileNamePattern>(parsed).parts(), c.parts);
}

// A run of text is one part, however it is written: in "%t 100%% (%y)" the "%%" becomes "%" inside
// " 100% (" and does not split it. Codes side by side have no empty text between them, so "%n%t"
// is two parts.
INSTANTIATE_TEST_SUITE_P(
    Patterns, PatternParts,
    ::testing::Values(
        PartsCase{"Title", "%t", {code(CellField::Title)}},
        PartsCase{"Artist", "%a", {code(CellField::Artist)}},
        PartsCase{"Album", "%b", {code(CellField::Album)}},
        PartsCase{"Year", "%y", {code(CellField::Year)}},
        PartsCase{"Track", "%n", {code(CellField::Track)}},
        PartsCase{"Comment", "%c", {code(CellField::Comment)}},
        PartsCase{"Genre", "%g", {code(CellField::Genre)}},
        PartsCase{"ThreeCodes",
                  "%n - %a - %t",
                  {code(CellField::Track), text(" - "), code(CellField::Artist), text(" - "), code(CellField::Title)}},
        // A percent sign is literal text like the rest, joined to it.
        PartsCase{"PercentInText", "%t 100%% (%y)",
                  {code(CellField::Title), text(" 100% ("), code(CellField::Year), text(")")}},
        PartsCase{"TextAround", "[%a]", {text("["), code(CellField::Artist), text("]")}},
        PartsCase{"CodesSideBySide", "%n%t", {code(CellField::Track), code(CellField::Title)}},
        PartsCase{"UnicodeText", "%a — %t", {code(CellField::Artist), text(" — "), code(CellField::Title)}}),
    [](const auto& test) { return std::string(test.param.name); });

// A pattern that parse must refuse, with the kind of problem and its offset in the pattern, from
// 0.
struct ProblemCase {
    const char* name;
    std::string pattern;
    PatternProblem problem;
};

class PatternProblems : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(PatternProblems, AreRefusedWhereTheyAre)
{
    const ProblemCase& c = GetParam();
    auto parsed = FileNamePattern::parse(c.pattern);
    // A refused pattern gives the problem in place of a pattern, never both.
    ASSERT_TRUE(std::holds_alternative<PatternProblem>(parsed));
    EXPECT_EQ(std::get<PatternProblem>(parsed), c.problem);
}

// The offset is that of the percent sign, not of the letter after it: in "%t - %x" the bad code is
// at 5. Signs are paired from the left, so in "%t%%%" the code takes 0 and 1, the pair 2 and 3,
// and the lone one is at 4. A pattern without any code has no one place to point to and gives 0.
INSTANTIATE_TEST_SUITE_P(
    Patterns, PatternProblems,
    ::testing::Values(ProblemCase{"Empty", "", {PatternError::NoCode, 0}},
                      ProblemCase{"TextAlone", "Titre", {PatternError::NoCode, 0}},
                      ProblemCase{"PercentSignsAlone", "100%%", {PatternError::NoCode, 0}},
                      ProblemCase{"UnknownCode", "%t - %x", {PatternError::UnknownCode, 5}},
                      ProblemCase{"UpperCaseCode", "%T", {PatternError::UnknownCode, 0}},
                      ProblemCase{"LonePercentAtTheEnd", "%t - %", {PatternError::LonePercent, 5}},
                      // The %% takes both signs; the third stands alone.
                      ProblemCase{"OddPercentSigns", "%t%%%", {PatternError::LonePercent, 4}},
                      // The first problem is the one told.
                      ProblemCase{"UnknownBeforeLone", "%q%", {PatternError::UnknownCode, 0}}),
    [](const auto& test) { return std::string(test.param.name); });

// A pattern that parse accepts, and what keeps it from reading names, or nullopt if nothing does.
struct MatchingCase {
    const char* name;
    std::string pattern;
    std::optional<PatternProblem> problem;
};

class PatternMatchingProblems : public ::testing::TestWithParam<MatchingCase> {};

// Such patterns can still build names, so parse must not refuse them; matchingProblem tells the
// problem apart. NameMatch holds the other half: matchFileName finds nothing through them.
TEST_P(PatternMatchingProblems, KeepOnlyTheNamesFromBeingRead)
{
    const MatchingCase& c = GetParam();
    auto parsed = FileNamePattern::parse(c.pattern);
    ASSERT_TRUE(std::holds_alternative<FileNamePattern>(parsed));
    // Compares optionals, so a problem where none is expected fails like a wrong one.
    EXPECT_EQ(std::get<FileNamePattern>(parsed).matchingProblem(), c.problem);
}

// The offset is that of the second code, the one that makes the problem: "%t" at 7 in "%n - %a%t",
// the second "%a" at 10 in "%a - %t - %a".
INSTANTIATE_TEST_SUITE_P(
    Patterns, PatternMatchingProblems,
    ::testing::Values(MatchingCase{"Separated", "%n - %a - %t", std::nullopt},
                      MatchingCase{"SideBySide", "%n - %a%t", PatternProblem{PatternError::CodesSideBySide, 7}},
                      MatchingCase{"Repeated", "%a - %t - %a", PatternProblem{PatternError::RepeatedCode, 10}},
                      // The percent sign between them is text.
                      MatchingCase{"PercentBetween", "%n%%%t", std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
