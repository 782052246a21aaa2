// SPDX-License-Identifier: GPL-3.0-or-later
#include "genres.h"

#include <gtest/gtest.h>

namespace {

TEST(Genres, KnownNamesAndBounds)
{
    EXPECT_EQ(genreNames.size(), 148u);
    EXPECT_EQ(genreName(0), "Blues");
    EXPECT_EQ(genreName(12), "Other");
    EXPECT_EQ(genreName(79), "Hard Rock");
    EXPECT_EQ(genreName(80), "Folk");
    EXPECT_EQ(genreName(147), "Synthpop");
    for (const long long n : {-1LL, 148LL, 255LL, 999LL})
        EXPECT_FALSE(genreName(n).has_value()) << n;
}

TEST(Genres, NamesArePlainShortAscii)
{
    for (const auto name : genreNames) {
        EXPECT_GE(name.size(), 3u);
        EXPECT_LE(name.size(), 22u);
        for (const char c : name)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || std::string_view(" -+/&").find(c) != std::string_view::npos)
                << name;
    }
}

} // namespace
