#include "path_parts.h"

#include <gtest/gtest.h>

namespace {

TEST(PathParts, FolderAndNameOnLinux)
{
    const struct { const char* path; const char* folder; const char* name; } cases[] = {
        {"/home/moi/Musique/titre.mp3", "/home/moi/Musique", "titre.mp3"},
        {"/titre.mp3", "/", "titre.mp3"},
        {"//titre.mp3", "//", "titre.mp3"},
        {"titre.mp3", "", "titre.mp3"},
        {"/a/b/", "/a/b", ""},
        {"/a:b/c.mp3", "/a:b", "c.mp3"},
        {"C:\\a.mp3", "", "C:\\a.mp3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FolderPart(c.path, "/"), c.folder) << c.path;
        EXPECT_EQ(FileNamePart(c.path, "/"), c.name) << c.path;
    }
}

TEST(PathParts, FolderAndNameOnWindows)
{
    const struct { const char* path; const char* folder; const char* name; } cases[] = {
        {"C:\\Musique\\titre.mp3", "C:\\Musique", "titre.mp3"},
        {"C:\\titre.mp3", "C:\\", "titre.mp3"},
        {"C:titre.mp3", "C:", "titre.mp3"},
        {"\\\\serveur\\part\\a.mp3", "\\\\serveur\\part", "a.mp3"},
        {"\\a.mp3", "\\", "a.mp3"},
        {"a.mp3", "", "a.mp3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FolderPart(c.path, "\\:"), c.folder) << c.path;
        EXPECT_EQ(FileNamePart(c.path, "\\:"), c.name) << c.path;
    }
}

} // namespace
