// SPDX-License-Identifier: GPL-3.0-or-later
// The names that values give through a pattern: the codes, the characters
// no system's name may hold, the reserved names and the cut to 255.
#include "file_name_building.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using F = CellField;

// std::get throws std::bad_variant_access when parse answers with a problem instead of a pattern,
// so a mistyped pattern in a case fails its test by an exception and never reaches buildFileName.
FileNamePattern patternOf(const std::string& text) { return std::get<FileNamePattern>(FileNamePattern::parse(text)); }

// Builds what buildFileName takes from a map, so that a case names just the fields it needs. A
// field left out keeps what a new FileNameValues holds: NoTrack and EmptyValues rely on this to
// have codes with nothing to show.
FileNameValues valuesOf(const std::map<CellField, std::string>& given)
{
    FileNameValues values;
    // The enumerator's own number is the index, so a field used in a case must have its place in
    // FileNameValues.
    for (const auto& [field, value] : given)
        values[static_cast<std::size_t>(field)] = value;
    return values;
}

// One pattern, its values and the whole outcome. The last two members have defaults, so a case
// where nothing is replaced ends at its file name.
struct BuildCase {
    // GoogleTest takes this as the end of the test's name: letters and digits, and no name twice
    // within one instantiation.
    const char* name;
    std::string pattern;
    std::map<CellField, std::string> values;
    // The whole name, with the ".mp3" that the test passes apart from the pattern.
    std::string fileName;
    // Byte offsets into the finished name, from 0, in rising order. They count bytes and not
    // characters: in "COM¹_.mp3" the "¹" takes two, which puts the "_" at 5.
    std::vector<std::size_t> replaced = {};
    bool reserved = false;
};

class NameBuilding : public ::testing::TestWithParam<BuildCase> {};

// The marks are compared whole and in order, so one too many, one missing or one shifted fails as
// surely as a wrong name.
TEST_P(NameBuilding, GivesTheNameAndMarksWhatItReplaced)
{
    const BuildCase& c = GetParam();
    // The units are left to the function's default here; NameCut, where the limit matters, passes
    // them itself.
    const BuiltFileName built = buildFileName(patternOf(c.pattern), valuesOf(c.values), ".mp3");
    EXPECT_EQ(built.name, c.fileName);
    EXPECT_EQ(built.replaced, c.replaced);
    EXPECT_EQ(built.reservedName, c.reserved);
    // These names are all far below the limit, so any cut at all would be an error.
    EXPECT_EQ(built.cutBytes, 0u);
}

// A track is padded to two digits and never shortened: "3" gives "03", "255" stays. A missing
// track gives no text, not "00", and the pattern's " - " stays, which is why NoTrack starts with a
// space. "%%" gives one "%".
INSTANTIATE_TEST_SUITE_P(
    Codes, NameBuilding,
    ::testing::Values(
        BuildCase{"Title", "%t", {{F::Title, "Titre"}}, "Titre.mp3"},
        BuildCase{"Artist", "%a", {{F::Artist, "Artiste"}}, "Artiste.mp3"},
        BuildCase{"Album", "%b", {{F::Album, "Album"}}, "Album.mp3"},
        BuildCase{"Year", "%y", {{F::Year, "1999"}}, "1999.mp3"},
        BuildCase{"Comment", "%c", {{F::Comment, "Note"}}, "Note.mp3"},
        BuildCase{"Genre", "%g", {{F::Genre, "17"}}, "17.mp3"},
        BuildCase{"TrackOfOneDigit", "%n", {{F::Track, "3"}}, "03.mp3"},
        BuildCase{"TrackOfTwoDigits", "%n", {{F::Track, "12"}}, "12.mp3"},
        BuildCase{"TrackOfThreeDigits", "%n", {{F::Track, "255"}}, "255.mp3"},
        BuildCase{"NoTrack", "%n - %t", {{F::Title, "Titre"}}, " - Titre.mp3"},
        BuildCase{"ThreeCodes", "%n - %a - %t", {{F::Track, "3"}, {F::Artist, "A"}, {F::Title, "T"}},
                  "03 - A - T.mp3"},
        BuildCase{"PercentSign", "%t 100%%", {{F::Title, "T"}}, "T 100%.mp3"},
        BuildCase{"SideBySideCodes", "%n%t", {{F::Track, "1"}, {F::Title, "T"}}, "01T.mp3"},
        BuildCase{"MultiByte", "%a — %t", {{F::Artist, "Édith"}, {F::Title, "Été"}}, "Édith — Été.mp3"},
        // A name left empty: one "_" before the extension.
        BuildCase{"EmptyValues", "%a%t", {}, "_.mp3", {0}},
        BuildCase{"DotInsideKept", "%t", {{F::Title, "Mr. Smith"}}, "Mr. Smith.mp3"}),
    [](const auto& test) { return std::string(test.param.name); });

// Each refused byte gives way to one "_" in the same place, so the length and the later offsets
// hold: "\"a\"" becomes "_a_" with marks 0 and 2. The pattern's own text is checked like the
// values. A final dot or space is judged before the extension is added. Two spellings matter here:
// the zero byte needs the length 3, or the string would stop at "a", and "\x1f" "b" is in two
// pieces because "b" would be read as another hexadecimal digit.
INSTANTIATE_TEST_SUITE_P(
    RefusedCharacters, NameBuilding,
    ::testing::Values(
        BuildCase{"Backslash", "%t", {{F::Title, "a\\b"}}, "a_b.mp3", {1}},
        BuildCase{"Slash", "%t", {{F::Title, "AC/DC"}}, "AC_DC.mp3", {2}},
        BuildCase{"Colon", "%t", {{F::Title, "a:b"}}, "a_b.mp3", {1}},
        BuildCase{"Star", "%t", {{F::Title, "a*b"}}, "a_b.mp3", {1}},
        BuildCase{"Question", "%t", {{F::Title, "Why?"}}, "Why_.mp3", {3}},
        BuildCase{"Quote", "%t", {{F::Title, "\"a\""}}, "_a_.mp3", {0, 2}},
        BuildCase{"Less", "%t", {{F::Title, "a<b"}}, "a_b.mp3", {1}},
        BuildCase{"Greater", "%t", {{F::Title, "a>b"}}, "a_b.mp3", {1}},
        BuildCase{"Bar", "%t", {{F::Title, "a|b"}}, "a_b.mp3", {1}},
        BuildCase{"Nul", "%t", {{F::Title, std::string("a\0b", 3)}}, "a_b.mp3", {1}},
        BuildCase{"Tab", "%t", {{F::Title, "a\tb"}}, "a_b.mp3", {1}},
        BuildCase{"NewLine", "%t", {{F::Title, "a\nb"}}, "a_b.mp3", {1}},
        BuildCase{"UnitSeparator", "%t", {{F::Title, "a\x1f" "b"}}, "a_b.mp3", {1}},
        // DEL and the characters past ASCII are names' own.
        BuildCase{"Delete", "%t", {{F::Title, "a\x7f" "b"}}, "a\x7f" "b.mp3"},
        BuildCase{"InThePatternsText", "%a: %t", {{F::Artist, "A"}, {F::Title, "T"}}, "A_ T.mp3", {1}},
        BuildCase{"FinalDot", "%t", {{F::Title, "Etc."}}, "Etc_.mp3", {3}},
        BuildCase{"FinalSpace", "%t", {{F::Title, "Titre "}}, "Titre_.mp3", {5}},
        // Only the last: what is before it no longer ends the name.
        BuildCase{"FinalDots", "%t", {{F::Title, "Etc.."}}, "Etc._.mp3", {4}},
        BuildCase{"AllSpaces", "%t", {{F::Title, " "}}, "_.mp3", {0}}),
    [](const auto& test) { return std::string(test.param.name); });

// A device name is looked for in what precedes the first dot, with spaces before that dot passed
// over and case ignored. The "_" is inserted right after it and replaces nothing, so later marks
// move by one: in "prn.a?" the "?" is at 5, and in "prn_.a_" its "_" is at 6. Text before the
// name, or more letters or digits after it, makes it an ordinary name.
INSTANTIATE_TEST_SUITE_P(
    ReservedNames, NameBuilding,
    ::testing::Values(
        BuildCase{"Con", "%t", {{F::Title, "CON"}}, "CON_.mp3", {3}, true},
        BuildCase{"Prn", "%t", {{F::Title, "PRN"}}, "PRN_.mp3", {3}, true},
        BuildCase{"Aux", "%t", {{F::Title, "AUX"}}, "AUX_.mp3", {3}, true},
        BuildCase{"Nul", "%t", {{F::Title, "NUL"}}, "NUL_.mp3", {3}, true},
        BuildCase{"Com1", "%t", {{F::Title, "COM1"}}, "COM1_.mp3", {4}, true},
        BuildCase{"Com9", "%t", {{F::Title, "COM9"}}, "COM9_.mp3", {4}, true},
        BuildCase{"Lpt1", "%t", {{F::Title, "LPT1"}}, "LPT1_.mp3", {4}, true},
        BuildCase{"Lpt9", "%t", {{F::Title, "LPT9"}}, "LPT9_.mp3", {4}, true},
        BuildCase{"ComSuperscript", "%t", {{F::Title, "COM\u00b9"}}, "COM\u00b9_.mp3", {5}, true},
        BuildCase{"LowerCase", "%t", {{F::Title, "con"}}, "con_.mp3", {3}, true},
        BuildCase{"MixedCase", "%t", {{F::Title, "cOm3"}}, "cOm3_.mp3", {4}, true},
        BuildCase{"WithAnExtension", "%t", {{F::Title, "nul.live"}}, "nul_.live.mp3", {3}, true},
        BuildCase{"WithSpacesBeforeTheDot", "%t", {{F::Title, "aux .x"}}, "aux_ .x.mp3", {3}, true},
        // A refused character after it moves with the "_" put in before it.
        BuildCase{"WithARefusedCharacterAfter", "%t", {{F::Title, "prn.a?"}}, "prn_.a_.mp3", {3, 6}, true},
        // Windows drops a final space and finds the device: the "_" comes before it.
        BuildCase{"WithAFinalSpace", "%t", {{F::Title, "CON "}}, "CON__.mp3", {3, 4}, true},
        BuildCase{"Longer", "%t", {{F::Title, "CONSOLE"}}, "CONSOLE.mp3"},
        BuildCase{"Shorter", "%t", {{F::Title, "CO"}}, "CO.mp3"},
        BuildCase{"ComWithoutNumber", "%t", {{F::Title, "COM"}}, "COM.mp3"},
        BuildCase{"ComOfTwoDigits", "%t", {{F::Title, "COM10"}}, "COM10.mp3"},
        BuildCase{"AfterOtherText", "%n %t", {{F::Track, "1"}, {F::Title, "CON"}}, "01 CON.mp3"}),
    [](const auto& test) { return std::string(test.param.name); });

// A title alone under "%t", so that the length of the name is that of the title and the extension.
struct CutCase {
    const char* name;
    std::string title;
    std::string extension;
    // What the limit of 255 counts. The same title can be cut at different places: 251 "é" fit
    // before ".mp3" in UTF-16 units, but 125 in bytes.
    NameUnits units;
    // What must be left of the title, without the extension, which is never shortened.
    std::string kept;
};

class NameCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(NameCut, KeepsWholeCharactersWithinTheLimitBeforeTheExtension)
{
    const CutCase& c = GetParam();
    const BuiltFileName built = buildFileName(patternOf("%t"), valuesOf({{F::Title, c.title}}), c.extension, c.units);
    EXPECT_EQ(built.name, c.kept + c.extension);
    // The cut is told in bytes whatever the limit counts: 300 "é" cut to 251 in UTF-16 units lose
    // 49 characters, so 98.
    EXPECT_EQ(built.cutBytes, c.title.size() - c.kept.size());
}

// std::string(count, char) repeats a single byte; this repeats a whole text, as a character of
// several bytes needs.
std::string times(std::size_t count, const std::string& text)
{
    std::string repeated;
    for (std::size_t i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

// The limit is for the whole name: 255 less the four of ".mp3" leaves 251 for the title, and all
// 255 without an extension. The last case shows that the extension is measured in the same units:
// ".é𝄞" is 1 + 1 + 2 = 4 UTF-16 units, though 7 bytes.
INSTANTIATE_TEST_SUITE_P(
    LongNames, NameCut,
    ::testing::Values(
        CutCase{"BytesAtTheLimit", std::string(251, 'a'), ".mp3", NameUnits::Utf8Bytes, std::string(251, 'a')},
        CutCase{"BytesPastTheLimit", std::string(300, 'a'), ".mp3", NameUnits::Utf8Bytes, std::string(251, 'a')},
        CutCase{"BytesWithoutExtension", std::string(300, 'a'), "", NameUnits::Utf8Bytes, std::string(255, 'a')},
        // "é" is two bytes: 125 of them are 250, a 126th would end past 251.
        CutCase{"BytesNotInsideATwoByteCharacter", times(200, "é"), ".mp3", NameUnits::Utf8Bytes, times(125, "é")},
        // "€" is three bytes: 83 of them are 249.
        CutCase{"BytesNotInsideAThreeByteCharacter", times(100, "€"), ".mp3", NameUnits::Utf8Bytes, times(83, "€")},
        // "𝄞" is four bytes: 62 of them are 248.
        CutCase{"BytesNotInsideAFourByteCharacter", times(100, "𝄞"), ".mp3", NameUnits::Utf8Bytes, times(62, "𝄞")},
        // Each "é" is one unit: 251 of them fit, 502 bytes.
        CutCase{"UnitsOfTwoByteCharacters", times(300, "é"), ".mp3", NameUnits::Utf16Units, times(251, "é")},
        CutCase{"UnitsAtTheLimit", times(251, "€"), ".mp3", NameUnits::Utf16Units, times(251, "€")},
        // "𝄞" is two units: 125 of them are 250, a pair is never split.
        CutCase{"UnitsNotInsideASurrogatePair", times(200, "𝄞"), ".mp3", NameUnits::Utf16Units, times(125, "𝄞")},
        CutCase{"UnitsOfAnExtensionPastAscii", times(300, "a"), ".é𝄞", NameUnits::Utf16Units, times(251, "a")}),
    [](const auto& test) { return std::string(test.param.name); });

// What the cut leaves may end in a space, refused in turn, and the marks of
// what it cut off go with it.
TEST(NameCutMarks, ARefusedCharacterCutOffIsNoLongerMarkedAndTheNewEndIsChecked)
{
    // 253 bytes: the space is at 250, the "b" at 251 and the "?" at 252. With 251 to keep, the cut
    // falls right after the space.
    const std::string title = std::string(250, 'a') + " b?";
    const BuiltFileName built = buildFileName(patternOf("%t"), valuesOf({{F::Title, title}}), ".mp3",
                                              NameUnits::Utf8Bytes);
    EXPECT_EQ(built.name, std::string(250, 'a') + "_.mp3");
    // The "?" at 252 is gone with its mark; the one left is for the space that the cut put last.
    EXPECT_EQ(built.replaced, std::vector<std::size_t>{250});
    EXPECT_EQ(built.cutBytes, 2u);
}

// The expected string holds the refused characters themselves, one after another, not their
// places.
struct RefusedCase {
    const char* name;
    std::string title;
    std::string refused;
};

class RefusedCharacters : public ::testing::TestWithParam<RefusedCase> {};

// Order is that of first appearance: "a/b?c/d" gives "/?", as its second "/" is already told. The
// replaced offsets, in contrast, mark each place.
TEST_P(RefusedCharacters, AreEachToldOnceInTheirOrder)
{
    const RefusedCase& c = GetParam();
    const BuiltFileName built = buildFileName(patternOf("%t"), valuesOf({{F::Title, c.title}}), ".mp3",
                                              NameUnits::Utf8Bytes);
    EXPECT_EQ(built.refusedCharacters, c.refused) << built.name;
}

// The first argument is left empty, so these tests' names have no prefix before the suite's.
// Another instantiation of this suite would need a prefix of its own.
INSTANTIATE_TEST_SUITE_P(
    , RefusedCharacters,
    ::testing::Values(RefusedCase{"None", "Titre", ""},
                      RefusedCase{"RepeatedOnce", "a/b?c/d", "/?"},
                      RefusedCase{"ControlCharacter", "a\nb", "\n"},
                      RefusedCase{"FinalDot", "Etc.", "."},
                      // The "_" of a reserved or an empty name stands for no character.
                      RefusedCase{"ReservedName", "nul.?", "?"},
                      RefusedCase{"Empty", "", ""},
                      // What the cut takes off was never in the name; the space it leaves last is.
                      RefusedCase{"CutOff", std::string(250, 'a') + " b?", " "}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
