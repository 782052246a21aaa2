// SPDX-License-Identifier: GPL-3.0-or-later
// The ID3v1 fields made from an ID3v2 tag's texts, and what each one lost.
#include "id3v2_fill.h"
#include "plain_fitter.h"

#include <gtest/gtest.h>

namespace {

using T = Id3v2Text;

Id3v2Frame utf8(const std::string& text) { return {text, std::nullopt}; }
Id3v2Frame latin1(const std::string& bytes, const std::string& asLatin1) { return {asLatin1, bytes}; }

Id3v2Fill fillWith(T text, const Id3v2Frame& frame, int page = 1252)
{
    Id3v2Texts texts{};
    texts[text] = frame;
    const CodePage codePage(page);
    return fillFromId3v2(texts, TagTexts{}, "", codePage, plainFitter(codePage));
}

TEST(Id3v2Fill, EachFrameGoesToItsField)
{
    Id3v2Texts texts{};
    texts[T::Title] = utf8("Title");
    texts[T::Artist] = utf8("Artist");
    texts[T::Album] = utf8("Album");
    texts[T::Year] = utf8("2021-05-03T10:00");
    texts[T::Comment] = utf8("Comment");
    texts[T::Genre] = utf8("(17)");
    texts[T::Track] = utf8("3/12");
    const CodePage page(1252);
    const Id3v2Fill fill = fillFromId3v2(texts, TagTexts{}, "", page, plainFitter(page));
    TagTexts expected;
    expected[TagField::Title] = "Title";
    expected[TagField::Artist] = "Artist";
    expected[TagField::Album] = "Album";
    expected[TagField::Year] = "2021";
    expected[TagField::Comment] = "Comment";
    expected[TagField::Genre] = "17";
    EXPECT_EQ(fill.texts, expected);
    EXPECT_EQ(fill.track, "3");
    for (const TagField field : kAllTagFields)
        EXPECT_TRUE(fill.note(field).isEmpty());
    EXPECT_TRUE(fill.trackNote.isEmpty());
}

// A copy of the tag: what it lacks is empty in the fields too.
TEST(Id3v2Fill, AnEmptyTagEmptiesEveryField)
{
    const CodePage page(1252);
    const Id3v2Fill fill = fillFromId3v2(Id3v2Texts{}, TagTexts{}, "", page, plainFitter(page));
    EXPECT_EQ(fill.texts, TagTexts{});
    EXPECT_EQ(fill.track, "");
}

// The genre from its raw text: a number, "(n)" with or without a name, or a
// name of the table in any case; anything else leaves the field empty and says so.
TEST(Id3v2Fill, GenreFromItsRawText)
{
    const struct { const char* text; const char* genre; bool refused; } cases[] = {
        {"17", "17", false},
        {"(17)", "17", false},
        {"(29)Jazz-Funk", "29", false},
        {"(17)Rock", "17", false},
        {"Rock", "17", false},
        {"rOcK", "17", false},
        {"  Synthpop ", "147", false},
        {"Psychadelic", "67", false},
        {"255", "255", false},
        {"200", "200", false},
        {"256", "", true},
        {"1000", "", true},
        {"Psychedelic", "", true},
        {"Synthwave", "", true},
        {"(RX)", "", true},
        {"(17", "", true},
        {"", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Id3v2Fill fill = fillWith(T::Genre, utf8(c.text));
        EXPECT_EQ(fill.texts[TagField::Genre], c.genre);
        EXPECT_EQ(fill.note(TagField::Genre).refused.has_value(), c.refused);
        if (c.refused) {
            EXPECT_EQ(*fill.note(TagField::Genre).refused, utf8ToUtf16(c.text));
        }
    }
}

TEST(Id3v2Fill, YearFromItsFirstFourDigits)
{
    const struct { const char* text; const char* year; bool refused; } cases[] = {
        {"1999", "1999", false},
        {"2021-05-03", "2021", false},
        {"20210503", "2021", false},
        {"98", "98", false},
        {" 1999 ", "1999", false},
        {"circa 1920", "", true},
        {"", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Id3v2Fill fill = fillWith(T::Year, utf8(c.text));
        EXPECT_EQ(fill.texts[TagField::Year], c.year);
        EXPECT_EQ(fill.note(TagField::Year).refused.has_value(), c.refused);
    }
}

TEST(Id3v2Fill, TrackFromItsFirstPart)
{
    const struct { const char* text; const char* track; bool refused; } cases[] = {
        {"3", "3", false},
        {"3/12", "3", false},
        {" 07 / 12", "7", false},
        {"255", "255", false},
        {"256", "", true},
        {"A1", "", true},
        {"/12", "", true},
        {"", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Id3v2Fill fill = fillWith(T::Track, utf8(c.text));
        EXPECT_EQ(fill.track, c.track);
        EXPECT_EQ(fill.trackNote.refused.has_value(), c.refused);
    }
}

// Cut to the field's width, and the comment to 28 bytes beside a track.
TEST(Id3v2Fill, TextsCutToTheirWidth)
{
    const std::string thirtyOne(31, 'x');
    Id3v2Texts texts{};
    texts[T::Title] = utf8(thirtyOne);
    texts[T::Comment] = utf8("123456789012345678901234567890");
    const CodePage page(1252);
    const Id3v2Fill withoutTrack = fillFromId3v2(texts, TagTexts{}, "", page, plainFitter(page));
    EXPECT_EQ(withoutTrack.texts[TagField::Title], std::string(30, 'x'));
    EXPECT_EQ(withoutTrack.note(TagField::Title).cutTo, 30u);
    EXPECT_EQ(withoutTrack.texts[TagField::Comment], "123456789012345678901234567890");
    EXPECT_TRUE(withoutTrack.note(TagField::Comment).isEmpty());

    texts[T::Track] = utf8("4");
    const Id3v2Fill withTrack = fillFromId3v2(texts, TagTexts{}, "", page, plainFitter(page));
    EXPECT_EQ(withTrack.texts[TagField::Comment], "1234567890123456789012345678");
    EXPECT_EQ(withTrack.note(TagField::Comment).cutTo, 28u);
}

TEST(Id3v2Fill, OnlyTheFirstLineIsKept)
{
    const Id3v2Fill fill = fillWith(T::Comment, utf8("First line\nSecond line"));
    EXPECT_EQ(fill.texts[TagField::Comment], "First line");
    EXPECT_TRUE(fill.note(TagField::Comment).linesDropped);
}

// Each character the page lacks, once, with what the page writes for it.
TEST(Id3v2Fill, ReplacedCharactersAreNamed)
{
    using Replaced = std::vector<std::pair<std::u16string, std::u16string>>;
    const struct { const char* text; int page; const char* bytes; Replaced replaced; } cases[] = {
        {"Łódź", 1252, "L\xF3" "dz", {{u"Ł", u"L"}, {u"ź", u"z"}}},
        {"Łódź", 1250, "\xA3\xF3" "d\x9F", {}},
        {"ő ő ∞", 1252, "o o 8", {{u"ő", u"o"}, {u"∞", u"8"}}},
        {"★", 1252, "?", {{u"★", u"?"}}},
        {"Ελλάδα", 1251, "??????", {{u"Ε", u"?"}, {u"λ", u"?"}, {u"ά", u"?"}, {u"δ", u"?"}, {u"α", u"?"}}},
        {"😀", 1252, "?", {{u"😀", u"?"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Id3v2Fill fill = fillWith(T::Artist, utf8(c.text), c.page);
        EXPECT_EQ(fill.texts[TagField::Artist], c.bytes);
        EXPECT_EQ(fill.note(TagField::Artist).replaced, c.replaced);
    }
}

// A frame marked ISO-8859-1 holds the local page's bytes, as old taggers
// wrote them: 1250's, 1251's, and 1252's too, whose bytes 0x80 to 0x9F are
// letters where Latin-1 has only controls.
TEST(Id3v2Fill, Latin1FramesAreReadInTheCodePage)
{
    const Id3v2Frame lodz = latin1("\xA3\xF3" "d\x9F", "\u00A3\u00F3d\u009F");
    const Id3v2Fill central = fillWith(T::Title, lodz, 1250);
    EXPECT_EQ(central.texts[TagField::Title], "\xA3\xF3" "d\x9F");
    EXPECT_TRUE(central.note(TagField::Title).readInCodePage);
    EXPECT_TRUE(central.note(TagField::Title).replaced.empty());

    const Id3v2Fill cyrillic = fillWith(T::Title, latin1("\xCF\xF0\xE8", "\u00CF\u00F0\u00E8"), 1251);
    EXPECT_EQ(cyrillic.texts[TagField::Title], "\xCF\xF0\xE8");
    EXPECT_TRUE(cyrillic.note(TagField::Title).readInCodePage);

    // Plain ASCII reads the same in every page: nothing to say.
    EXPECT_TRUE(fillWith(T::Title, latin1("ABC", "ABC"), 1250).note(TagField::Title).isEmpty());
    // The genre's and the year's digits too.
    EXPECT_EQ(fillWith(T::Genre, latin1("(17)", "(17)"), 1251).texts[TagField::Genre], "17");
}

TEST(Id3v2Fill, Latin1FramesUnder1252HoldWindowsLetters)
{
    using Replaced = std::vector<std::pair<std::u16string, std::u16string>>;
    const struct { const char* name; std::string bytes; std::string field; bool readInPage; Replaced replaced; } cases[] = {
        {"quote, ligature and euro", "L\x92" "amour \x9C" "uvre \x80 5", "L\x92" "amour \x9C" "uvre \x80 5", true, {}},
        // Latin-1's letters are 1252's: nothing read otherwise.
        {"accents", "caf\xE9 \xC0 l'\xEEle", "caf\xE9 \xC0 l'\xEEle", false, {}},
        // Read as Latin-1 reads them, and replaced.
        {"the five bytes 1252 leaves undefined", "a\x81" "b\x8D\x8F\x90\x9D\x81", "a?b?????", false,
         {{u"\u0081", u"?"}, {u"\u008D", u"?"}, {u"\u008F", u"?"}, {u"\u0090", u"?"}, {u"\u009D", u"?"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The frame's UTF-8 is not looked at under any page.
        const Id3v2Fill fill = fillWith(T::Title, latin1(c.bytes, ""), 1252);
        EXPECT_EQ(fill.texts[TagField::Title], c.field);
        EXPECT_EQ(fill.note(TagField::Title).readInCodePage, c.readInPage);
        EXPECT_EQ(fill.note(TagField::Title).replaced, c.replaced);
    }
    EXPECT_EQ(CodePage(1252).toUtf16(fillWith(T::Title, latin1("L\x92" "amour \x9C" "uvre \x80 5", "")).texts[TagField::Title]),
              u"L’amour œuvre € 5");
}

// A frame that cannot be read leaves its field as shown, the track and a
// comment too, which keeps 28 bytes beside a track.
TEST(Id3v2Fill, UnreadableFramesLeaveTheirFieldsAsShown)
{
    TagTexts shown;
    shown[TagField::Title] = "Shown title";
    shown[TagField::Comment] = std::string(30, 'c');
    Id3v2Texts texts{};
    texts.unreadable[static_cast<std::size_t>(T::Title)] = Id3v2Unreadable::Encrypted;
    texts.unreadable[static_cast<std::size_t>(T::Comment)] = Id3v2Unreadable::BadUtf8;
    texts.unreadable[static_cast<std::size_t>(T::Track)] = Id3v2Unreadable::TooLarge;
    texts[T::Artist] = utf8("Artist");
    const CodePage page(1252);
    const Id3v2Fill withTrack = fillFromId3v2(texts, shown, "4", page, plainFitter(page));
    EXPECT_EQ(withTrack.texts[TagField::Title], "Shown title");
    EXPECT_EQ(withTrack.note(TagField::Title).unreadable, Id3v2Unreadable::Encrypted);
    EXPECT_EQ(withTrack.texts[TagField::Artist], "Artist");
    EXPECT_FALSE(withTrack.note(TagField::Artist).unreadable);
    EXPECT_EQ(withTrack.track, "4");
    EXPECT_EQ(withTrack.trackNote.unreadable, Id3v2Unreadable::TooLarge);
    EXPECT_EQ(withTrack.texts[TagField::Comment], std::string(28, 'c'));
    EXPECT_EQ(withTrack.note(TagField::Comment).cutTo, 28u);

    const Id3v2Fill withoutTrack = fillFromId3v2(texts, shown, "", page, plainFitter(page));
    EXPECT_EQ(withoutTrack.texts[TagField::Comment], std::string(30, 'c'));
    EXPECT_EQ(withoutTrack.note(TagField::Comment).cutTo, 0u);
}

} // namespace
