// SPDX-License-Identifier: GPL-3.0-or-later
#include "int_conversion.h"
#include "tag_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace {

std::string field(const std::string& bytes, std::size_t width)
{
    std::string f = bytes;
    f.resize(width, '\0');
    return f;
}

TagRecord recordFrom(const std::string& bytes)
{
    TagRecord r{};
    std::memcpy(&r, bytes.data(), std::min(bytes.size(), sizeof r));
    return r;
}

std::string bytes(const TagRecord& r) { return std::string(reinterpret_cast<const char*>(&r), sizeof r); }

TEST(TagRecord, OnlyCapitalTAGMakesATag)
{
    const struct { const char* start; bool isTag; } cases[] = {
        {"TAG", true}, {"tag", false}, {"TAg", false}, {" TA", false}, {"TAF", false}, {"\0AG", false},
    };
    for (const auto& c : cases) {
        TagRecord r{};
        std::memcpy(r.signature, c.start, 3);
        EXPECT_EQ(isTag(r), c.isTag) << c.start;
    }
}

TEST(TagRecord, FieldTextStopsAtZeroAndDropsBlankEnds)
{
    const struct { std::string bytes; std::string text; } cases[] = {
        {"Hello", "Hello"},                                   // zero bytes after
        {"Hello" + std::string(25, ' '), "Hello"},            // spaces after
        {" Hello" + std::string(24, ' '), "Hello"},           // leading space
        {std::string(30, 'A'), std::string(30, 'A')},         // no terminator
        {std::string(30, ' '), ""},
        {"", ""},
        {std::string("\0Hello", 6), ""},
        {std::string("ab\0cd", 5), "ab"},
        {"\t\x01 x \x1F\r", "x"},                             // control bytes go too
        {"a" + std::string(8, ' ') + "b" + std::string(20, ' '), "a        b"}, // inner spaces stay
        {"x\t" + std::string(17, ' '), "x"},                  // a control byte before the padding
        {"\xE9t\xE9", "\xE9t\xE9"},                           // cp1252 letters stay
        {"\xA0x\xA0", "\xA0x\xA0"},                           // no-break space is a character
    };
    for (const auto& c : cases) {
        const std::string f = field(c.bytes, 30);
        EXPECT_EQ(readFieldText(f.data(), 30), c.text) << '"' << c.bytes << '"';
    }
}

TEST(TagRecord, YearFieldIsFourBytesOfText)
{
    EXPECT_EQ(readFieldText("1999", 4), "1999");
    EXPECT_EQ(readFieldText("99  ", 4), "99");
    EXPECT_EQ(readFieldText("ab\0\0", 4), "ab");
}

TEST(TagRecord, GenreTextIsAlwaysDecimal)
{
    const struct { std::uint8_t byte; const char* text; } cases[] = {
        {0, "0"}, {7, "7"}, {12, "12"}, {100, "100"}, {147, "147"}, {148, "148"}, {255, "255"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(genreText(c.byte), c.text);
}

TEST(TagRecord, BuildPadsWithSpacesCutsAndNeverWritesZero)
{
    TagTexts t{};
    t[TagField::Title] = "Hello";
    t[TagField::Artist] = std::string(35, 'x');
    t[TagField::Album] = "";
    t[TagField::Year] = "99";
    t[TagField::Comment] = "\xE9";
    t[TagField::Genre] = "";
    const TagRecord r = buildTag(t);

    EXPECT_EQ(std::string(r.signature, 3), "TAG");
    EXPECT_EQ(std::string(r.title, 30), "Hello" + std::string(25, ' '));
    EXPECT_EQ(std::string(r.artist, 30), std::string(30, 'x'));
    EXPECT_EQ(std::string(r.album, 30), std::string(30, ' '));
    EXPECT_EQ(std::string(r.year, 4), "99  ");
    EXPECT_EQ(std::string(r.comment, 30), "\xE9" + std::string(29, ' '));
    EXPECT_EQ(r.genre, kNoGenre); // not 0, which players show as "Blues"
    EXPECT_EQ(bytes(r).find('\0'), std::string::npos);
}

TEST(TagRecord, ATextEndsAtANulItHolds)
{
    TagTexts t{};
    t[TagField::Title] = std::string("ab\0cd", 5);
    t[TagField::Year] = std::string("\0", 1);
    const TagRecord r = buildTag(t);
    EXPECT_EQ(std::string(r.title, 30), "ab" + std::string(28, ' '));
    EXPECT_EQ(std::string(r.year, 4), "    ");
}

TEST(TagRecord, GenreByteIsTheLowEightBits)
{
    const struct { const char* text; int byte; } cases[] = {
        {"12", 12}, {"147", 147}, {"300", 44}, {"256", 0}, {"999", 231}, {"-1", 255},
        {"$FF", 255}, {"0x10", 16}, {" 7", 7}, {"", 255},
    };
    for (const auto& c : cases) {
        TagTexts t{};
        t[TagField::Genre] = c.text;
        EXPECT_EQ(buildTag(t).genre, c.byte) << c.text;
    }
}

TEST(TagRecord, GenreThatIsNoNumberFailsTheBuild)
{
    const TagTexts t{{"", "", "", "", "", "1a"}};
    try {
        buildTag(t);
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_EQ(e.text(), "1a");
    }
}

TEST(TagRecord, ReadThenBuildKeepsTheTexts)
{
    std::string bytes = "TAG";
    bytes += field(" Song\0junk", 30);
    bytes += field("Artist", 30);
    bytes += std::string(30, ' ');
    bytes += "2001";
    bytes += field("Comment", 30);
    bytes += '\xFF';
    const TagRecord original = recordFrom(bytes);
    const TagTexts texts = readTagTexts(original);
    EXPECT_EQ(texts, (TagTexts{{"Song", "Artist", "", "2001", "Comment", "255"}}));
    EXPECT_EQ(readTagTexts(buildTag(texts)), texts);
}

TEST(TagRecord, TheTrackIsReadBehindAZeroByte)
{
    TagRecord r{};
    std::memcpy(r.signature, "TAG", 3);
    std::memcpy(r.comment, (std::string(28, 'c') + '\0' + '\x07').data(), 30);
    const TagContent content = readTagContent(r);
    EXPECT_EQ(content.track, 7);
    EXPECT_EQ(content.texts[TagField::Comment], std::string(28, 'c'));
}

// A track keeps 28 bytes for the comment; neither is ever dropped to make
// room for the other.
TEST(TagRecord, ATrackMakesAnId3v11Comment)
{
    const std::string c28(28, 'c');
    const struct { std::string comment; int track; std::string field; } cases[] = {
        {"short", 7, "short" + std::string(23, ' ') + '\0' + '\x07'},
        {"", 1, std::string(28, ' ') + '\0' + '\x01'},
        {c28, 255, c28 + '\0' + '\xFF'},
        {std::string("ab\0", 3) + c28, 7, "ab" + std::string(26, ' ') + '\0' + '\x07'}, // the text ends at its NUL
        {c28 + "c", 0, c28 + "c "},
        {c28 + "cc", 0, c28 + "cc"},
        {c28 + "c", 7, ""},          // refused
        {c28 + "cc", 7, ""},
        {c28 + "ccccccc", 7, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.comment << ", track " << c.track);
        const TagContent content{{{"", "", "", "", c.comment, "1"}}, static_cast<std::uint8_t>(c.track)};
        EXPECT_EQ(trackAndCommentConflict(c.comment, content.track), c.field.empty());
        if (c.field.empty()) {
            EXPECT_THROW(buildTag(content), std::invalid_argument);
            continue;
        }
        const TagRecord r = buildTag(content);
        EXPECT_EQ(std::string(r.comment, 30), c.field);
        EXPECT_EQ(trackNumber(r), c.track);
        EXPECT_EQ(readTagContent(r).track, c.track);
    }
}

TEST(TagRecord, NoTrackWithoutZeroBeforeIt)
{
    TagRecord r{};
    std::memcpy(r.comment, (std::string(29, 'c') + '\x07').data(), 30);
    EXPECT_EQ(trackNumber(r), 0);
    std::memcpy(r.comment, std::string(30, '\0').data(), 30);
    EXPECT_EQ(trackNumber(r), 0);
}

} // namespace
