// SPDX-License-Identifier: GPL-3.0-or-later
// What players show in place of a field, where the field differs from what
// the fill would put there: the edges of the comparison that the window's
// files do not reach.
#include "id3v2_players_texts.h"
#include "plain_fitter.h"

#include <gtest/gtest.h>

namespace {

using T = Id3v2Text;

Id3v2Frame utf8(const std::string& text) { return {text, std::nullopt}; }

struct Case {
    const char* name;
    T which;
    std::string frame;
    std::string field; // the field's text, or the track's
    std::string track; // the track's field beside it
    std::optional<std::u16string> shown;
};

class PlayersTextsCase : public testing::TestWithParam<Case> {};

TEST_P(PlayersTextsCase, ShownWhereTheFieldDiffers)
{
    const Case& c = GetParam();
    Id3v2Texts texts{};
    texts[c.which] = utf8(c.frame);
    const CodePage page(1252);
    const Id3v2PlayersTexts players(texts, page, plainFitter(page));
    TagTexts fields;
    std::string track = c.track;
    if (c.which == T::Track)
        track = c.field;
    else
        fields[static_cast<TagField>(c.which)] = c.field;
    const std::optional<PlayersText> shown = players.differing(c.which, fields, track);
    ASSERT_EQ(shown.has_value(), c.shown.has_value());
    if (shown) {
        EXPECT_EQ(shown->text, *c.shown);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Id3v2PlayersTexts, PlayersTextsCase,
    testing::Values(Case{"SameText", T::Title, "Titre", "Titre", "", std::nullopt},
                    Case{"OtherText", T::Title, "Titre", "Autre", "", u"Titre"},
                    Case{"OnlyTheFirstLineIsCompared", T::Comment, "Ligne\nSuite", "Ligne", "", std::nullopt},
                    Case{"TheWholeTextIsShown", T::Comment, "Ligne\nSuite", "", "", u"Ligne\nSuite"},
                    Case{"TheYearsFourDigits", T::Year, "1999-12-31", "1999", "", std::nullopt},
                    Case{"AnotherYear", T::Year, "1999-12-31", "2000", "", u"1999-12-31"},
                    Case{"AGenreWithLeadingZero", T::Genre, "(17)", "017", "", std::nullopt},
                    Case{"AGenreByNumberShowsItsName", T::Genre, "(17)", "18", "", u"Rock"},
                    Case{"AGenreByNameShowsAsWritten", T::Genre, "rOcK", "18", "", u"rOcK"},
                    Case{"AGenreTheTableLacks", T::Genre, "Synthwave", "", "", std::nullopt},
                    Case{"ATrackWithLeadingZero", T::Track, "3/12", "03", "", std::nullopt},
                    Case{"ATrackOfZeroIsNone", T::Track, "0", "", "", std::nullopt},
                    Case{"AnotherTrack", T::Track, "3/12", "4", "", u"3/12"},
                    Case{"AnEmptyFrame", T::Artist, "", "Artiste", "", u""}),
    [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

TEST(Id3v2PlayersTexts, NoFrameAndAnUnreadableFrameShowNothing)
{
    Id3v2Texts texts{};
    texts.unreadable[static_cast<std::size_t>(T::Title)] = Id3v2Unreadable::Encrypted;
    const CodePage page(1252);
    const Id3v2PlayersTexts players(texts, page, plainFitter(page));
    TagTexts fields;
    fields[TagField::Title] = "Titre";
    fields[TagField::Artist] = "Artiste";
    EXPECT_FALSE(players.differing(T::Title, fields, ""));
    EXPECT_FALSE(players.differing(T::Artist, fields, ""));
}

// A track frame that cannot be read leaves the field's track, beside which
// the fill keeps 28 bytes of the comment.
TEST(Id3v2PlayersTexts, TheCommentFollowsTheFieldsTrackWhereTheFrameCannotBeRead)
{
    Id3v2Texts texts{};
    texts[T::Comment] = utf8(std::string(30, 'x'));
    texts.unreadable[static_cast<std::size_t>(T::Track)] = Id3v2Unreadable::BadUtf8;
    const CodePage page(1252);
    const Id3v2PlayersTexts players(texts, page, plainFitter(page));
    TagTexts fields;
    fields[TagField::Comment] = std::string(28, 'x');
    EXPECT_FALSE(players.differing(T::Comment, fields, "5"));
    EXPECT_TRUE(players.differing(T::Comment, fields, ""));
    fields[TagField::Comment] = std::string(30, 'x');
    EXPECT_FALSE(players.differing(T::Comment, fields, ""));
    EXPECT_FALSE(players.differing(T::Track, fields, ""));
}

// However long the frame, a hint shows its start, never half a character.
TEST(Id3v2PlayersTexts, ALongTextIsCutBetweenCharacters)
{
    Id3v2Texts texts{};
    std::string title(kMostPlayersTextUnits - 1, 'a');
    for (int i = 0; i < 100; ++i)
        title += "\xF0\x9F\x8E\xB5"; // a note, two UTF-16 units
    texts[T::Title] = utf8(title);
    const CodePage page(1252);
    const Id3v2PlayersTexts players(texts, page, plainFitter(page));
    const std::optional<PlayersText> shown = players.differing(T::Title, TagTexts{}, "");
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->cut);
    EXPECT_EQ(shown->text, std::u16string(kMostPlayersTextUnits - 1, u'a'));
}

} // namespace
