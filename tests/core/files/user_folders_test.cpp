// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_folders.h"

#include <gtest/gtest.h>

namespace {

// The lists and the settings take their folders from the same values by the
// same rules, on every system.
TEST(UserFolders, FromTheEnvironment)
{
    const struct {
        const char* name;
        UserEnvironment environment;
        const char* data;
        const char* config;
    } cases[] = {
#ifdef _WIN32
        {"APPDATA", {"", "", "C:\\Users\\moi", "D:\\Profil\\Roaming"}, "D:\\Profil\\Roaming\\tagueur",
         "D:\\Profil\\Roaming\\tagueur"},
        {"APPDATA ending with a separator", {"", "", "C:\\Users\\moi", "D:\\Roaming\\"}, "D:\\Roaming\\tagueur",
         "D:\\Roaming\\tagueur"},
        {"no APPDATA", {"", "", "C:\\Users\\moi", ""}, "C:\\Users\\moi\\AppData\\Roaming\\tagueur",
         "C:\\Users\\moi\\AppData\\Roaming\\tagueur"},
        {"XDG is for other systems", {"C:\\xdg", "C:\\xdg", "C:\\Users\\moi", "D:\\R"}, "D:\\R\\tagueur",
         "D:\\R\\tagueur"},
#else
        {"XDG folders", {"/x/data", "/x/config", "/home/moi", ""}, "/x/data/tagueur", "/x/config/tagueur"},
        {"no XDG folders", {"", "", "/home/moi", ""}, "/home/moi/.local/share/tagueur", "/home/moi/.config/tagueur"},
        {"relative XDG folders are ignored", {"data", "config", "/home/moi", ""}, "/home/moi/.local/share/tagueur",
         "/home/moi/.config/tagueur"},
        {"a home ending with a separator", {"", "", "/home/moi/", ""}, "/home/moi/.local/share/tagueur",
         "/home/moi/.config/tagueur"},
        {"the root as home", {"", "", "/", ""}, "/.local/share/tagueur", "/.config/tagueur"},
        {"bytes outside UTF-8", {"/x/\xE9t\xE9", "", "/home/moi", "/appdata"}, "/x/\xE9t\xE9/tagueur",
         "/home/moi/.config/tagueur"},
#endif
    };
    for (const auto& c : cases) {
        EXPECT_EQ(userDataFolder(c.environment), c.data) << c.name;
        EXPECT_EQ(userConfigFolder(c.environment), c.config) << c.name;
    }
}

} // namespace
