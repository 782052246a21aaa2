// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_url.h"

#include <gtest/gtest.h>

namespace {

TEST(FileUrl, ThePathItNamesAsBytes)
{
    const struct { const char* url; bool local; std::string path; } cases[] = {
        {"file:///home/moi/a%20b.mp3", true, "/home/moi/a b.mp3"},
        {"FILE:///a.mp3", true, "/a.mp3"},
        {"file://localhost/a.mp3", true, "/a.mp3"},
        {"file://LocalHost/a.mp3", true, "/a.mp3"},
        {"file://serveur/a.mp3", false, "/a.mp3"},
        {"file:/a.mp3", true, "/a.mp3"},
        {"file:///%E9t%e9.mp3", true, "/\xE9t\xE9.mp3"}, // the system's bytes, not UTF-8
        {"file:///100%.mp3", true, "/100%.mp3"},         // a "%" that starts no escape stays
        {"file:///a%2.mp3", true, "/a%2.mp3"},
        {"file:///a%zz.mp3", true, "/a%zz.mp3"},
        {"file:///a.mp3?x=1#y", true, "/a.mp3"},
        {"file:///a%00b.mp3", true, ""}, // no file's name holds a NUL
#ifdef _WIN32
        {"file:///C:/Musique/a.mp3", true, "C:/Musique/a.mp3"},
#else
        {"file:///C:/Musique/a.mp3", true, "/C:/Musique/a.mp3"},
#endif
    };
    for (const auto& c : cases) {
        const std::optional<FileUrl> url = parseFileUrl(c.url);
        ASSERT_TRUE(url) << c.url;
        EXPECT_EQ(url->local, c.local) << c.url;
        EXPECT_EQ(url->path, c.path) << c.url;
    }
}

TEST(FileUrl, OtherTextsAreNoFileUrl)
{
    for (const char* text : {"", "file", "fil:///a.mp3", "http://x/a.mp3", "/home/moi/a.mp3", "C:\\a.mp3"})
        EXPECT_FALSE(parseFileUrl(text)) << text;
}

} // namespace
