#include "genres.h"

#include <gtest/gtest.h>

namespace {

TEST(Genres, KnownNamesAndBounds)
{
    EXPECT_EQ(Genres.size(), 148u);
    EXPECT_EQ(GenreName(0), "Blues");
    EXPECT_EQ(GenreName(12), "Other");
    EXPECT_EQ(GenreName(79), "Hard Rock");
    EXPECT_EQ(GenreName(80), "Folk");
    EXPECT_EQ(GenreName(147), "Synthpop");
    for (const long long n : {-1LL, 148LL, 255LL, 999LL})
        EXPECT_FALSE(GenreName(n).has_value()) << n;
}

TEST(Genres, NamesArePlainShortAscii)
{
    for (const auto name : Genres) {
        EXPECT_GE(name.size(), 3u);
        EXPECT_LE(name.size(), 22u);
        for (const char c : name)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || std::string_view(" -+/&").find(c) != std::string_view::npos)
                << name;
    }
}

} // namespace
