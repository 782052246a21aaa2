#include "int_conversion.h"
#include "tag_record.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

std::string Field(const std::string& bytes, std::size_t width)
{
    std::string f = bytes;
    f.resize(width, '\0');
    return f;
}

TTagID3v1 RecordFrom(const std::string& bytes)
{
    TTagID3v1 r{};
    std::memcpy(&r, bytes.data(), std::min(bytes.size(), sizeof r));
    return r;
}

std::string Bytes(const TTagID3v1& r) { return std::string(reinterpret_cast<const char*>(&r), sizeof r); }

TEST(TagRecord, OnlyCapitalTAGMakesATag)
{
    const struct { const char* start; bool isTag; } cases[] = {
        {"TAG", true}, {"tag", false}, {"TAg", false}, {" TA", false}, {"TAF", false}, {"\0AG", false},
    };
    for (const auto& c : cases) {
        TTagID3v1 r{};
        std::memcpy(r.Signature, c.start, 3);
        EXPECT_EQ(IsTag(r), c.isTag) << c.start;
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
        {"\xE9t\xE9", "\xE9t\xE9"},                           // cp1252 letters stay
        {"\xA0x\xA0", "\xA0x\xA0"},                           // no-break space is a character
    };
    for (const auto& c : cases) {
        const std::string f = Field(c.bytes, 30);
        EXPECT_EQ(ReadFieldText(f.data(), 30), c.text) << '"' << c.bytes << '"';
    }
}

TEST(TagRecord, YearFieldIsFourBytesOfText)
{
    EXPECT_EQ(ReadFieldText("1999", 4), "1999");
    EXPECT_EQ(ReadFieldText("99  ", 4), "99");
    EXPECT_EQ(ReadFieldText("ab\0\0", 4), "ab");
}

TEST(TagRecord, GenreTextIsAlwaysDecimal)
{
    const struct { std::uint8_t byte; const char* text; } cases[] = {
        {0, "0"}, {7, "7"}, {12, "12"}, {100, "100"}, {147, "147"}, {148, "148"}, {255, "255"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GenreText(c.byte), c.text);
}

TEST(TagRecord, BuildPadsWithSpacesCutsAndNeverWritesZero)
{
    TagTexts t;
    t.titre = "Hello";
    t.artiste = std::string(35, 'x');
    t.album = "";
    t.annee = "99";
    t.commentaire = "\xE9";
    t.genre = "";
    const TTagID3v1 r = BuildTag(t);

    EXPECT_EQ(std::string(r.Signature, 3), "TAG");
    EXPECT_EQ(std::string(r.Titre, 30), "Hello" + std::string(25, ' '));
    EXPECT_EQ(std::string(r.Artiste, 30), std::string(30, 'x'));
    EXPECT_EQ(std::string(r.Album, 30), std::string(30, ' '));
    EXPECT_EQ(std::string(r.Annee, 4), "99  ");
    EXPECT_EQ(std::string(r.Commentaire, 30), "\xE9" + std::string(29, ' '));
    EXPECT_EQ(r.Genre, 0);
    EXPECT_EQ(Bytes(r).find('\0'), 127u);
}

TEST(TagRecord, ATextEndsAtANulItHolds)
{
    TagTexts t;
    t.titre = std::string("ab\0cd", 5);
    t.annee = std::string("\0", 1);
    const TTagID3v1 r = BuildTag(t);
    EXPECT_EQ(std::string(r.Titre, 30), "ab" + std::string(28, ' '));
    EXPECT_EQ(std::string(r.Annee, 4), "    ");
}

TEST(TagRecord, GenreByteIsTheLowEightBits)
{
    const struct { const char* text; int byte; } cases[] = {
        {"12", 12}, {"147", 147}, {"300", 44}, {"256", 0}, {"999", 231}, {"-1", 255},
        {"$FF", 255}, {"0x10", 16}, {" 7", 7}, {"", 0},
    };
    for (const auto& c : cases) {
        TagTexts t;
        t.genre = c.text;
        EXPECT_EQ(BuildTag(t).Genre, c.byte) << c.text;
    }
}

TEST(TagRecord, GenreThatIsNoNumberFailsTheBuild)
{
    TagTexts t;
    t.genre = "1a";
    try {
        BuildTag(t);
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'1a' n'est pas une valeur enti\xE8re correcte");
    }
}

TEST(TagRecord, ReadThenBuildKeepsTheTexts)
{
    std::string bytes = "TAG";
    bytes += Field(" Song\0junk", 30);
    bytes += Field("Artist", 30);
    bytes += std::string(30, ' ');
    bytes += "2001";
    bytes += Field("Comment", 30);
    bytes += '\xFF';
    const TTagID3v1 original = RecordFrom(bytes);
    const TagTexts texts = ReadTagTexts(original);
    EXPECT_EQ(texts, (TagTexts{"Song", "Artist", "", "2001", "Comment", "255"}));
    EXPECT_EQ(ReadTagTexts(BuildTag(texts)), texts);
}

TEST(TagRecord, TrackNumberSurvivesAShortComment)
{
    std::string comment = std::string(28, 'c') + '\0' + '\x07';
    TTagID3v1 old{};
    std::memcpy(old.Commentaire, comment.data(), 30);
    ASSERT_EQ(TrackNumber(old), 7);
    EXPECT_EQ(ReadFieldText(old.Commentaire, 30), std::string(28, 'c'));

    const struct { std::string comment; std::string field; } cases[] = {
        {"short", "short" + std::string(23, ' ') + '\0' + '\x07'},
        {std::string(28, 'c'), std::string(28, 'c') + '\0' + '\x07'},
        {std::string(29, 'c'), std::string(29, 'c') + ' '},   // the user's longer text wins
        {std::string(30, 'c'), std::string(30, 'c')},
    };
    for (const auto& c : cases) {
        TagTexts t;
        t.commentaire = c.comment;
        const TTagID3v1 r = BuildTag(t, TrackNumber(old));
        EXPECT_EQ(std::string(r.Commentaire, 30), c.field) << c.comment;
    }
}

TEST(TagRecord, NoTrackWithoutZeroBeforeIt)
{
    TTagID3v1 r{};
    std::memcpy(r.Commentaire, (std::string(29, 'c') + '\x07').data(), 30);
    EXPECT_EQ(TrackNumber(r), 0);
    std::memcpy(r.Commentaire, std::string(30, '\0').data(), 30);
    EXPECT_EQ(TrackNumber(r), 0);
}

} // namespace
