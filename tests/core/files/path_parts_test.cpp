// SPDX-License-Identifier: GPL-3.0-or-later
#include "path_parts.h"

#include <gtest/gtest.h>

namespace {

TEST(PathParts, FolderAndNameOnEachSystem)
{
    constexpr const char* kLinux = "/";
    constexpr const char* kWindows = "\\/:";
    const struct { const char* separators; const char* path; const char* folder; const char* name; } cases[] = {
        {kLinux, "/home/moi/Musique/titre.mp3", "/home/moi/Musique", "titre.mp3"},
        {kLinux, "/titre.mp3", "/", "titre.mp3"},
        {kLinux, "//titre.mp3", "//", "titre.mp3"},
        {kLinux, "titre.mp3", "", "titre.mp3"},
        {kLinux, "/a/b/", "/a/b", ""},
        {kLinux, "/a:b/c.mp3", "/a:b", "c.mp3"},
        {kLinux, "C:\\a.mp3", "", "C:\\a.mp3"},
        {kWindows, "C:\\Musique\\titre.mp3", "C:\\Musique", "titre.mp3"},
        {kWindows, "C:\\titre.mp3", "C:\\", "titre.mp3"},
        {kWindows, "C:titre.mp3", "C:", "titre.mp3"},
        {kWindows, "\\\\serveur\\part\\a.mp3", "\\\\serveur\\part", "a.mp3"},
        {kWindows, "\\a.mp3", "\\", "a.mp3"},
        {kWindows, "a.mp3", "", "a.mp3"},
        {kWindows, "C:/Musique/titre.mp3", "C:/Musique", "titre.mp3"}, // Windows takes "/" too
        {kWindows, "C:\\Musique/a\\titre.mp3", "C:\\Musique/a", "titre.mp3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(folderPart(c.path, c.separators), c.folder) << c.path;
        EXPECT_EQ(fileNamePart(c.path, c.separators), c.name) << c.path;
    }
}

// The folder's own separator is kept; the system's goes between when it has
// none, so that the path reads as the system writes it.
TEST(PathParts, ANameInAFolder)
{
    const struct { const char* folder; const char* name; const char* path; } cases[] = {
#ifdef _WIN32
        {"C:\\Musique", "a.mp3", "C:\\Musique\\a.mp3"},
        {"C:\\", "a.mp3", "C:\\a.mp3"},
        {"C:/Musique/", "a.mp3", "C:/Musique/a.mp3"},
        {"C:", "a.mp3", "C:a.mp3"}, // the drive's current folder, not its root
        {"\\\\serveur\\part", "a.mp3", "\\\\serveur\\part\\a.mp3"},
#else
        {"/home/moi", "a.mp3", "/home/moi/a.mp3"},
        {"/", "a.mp3", "/a.mp3"},
        {"/home/moi/", "a.mp3", "/home/moi/a.mp3"},
        {"/a:", "b.mp3", "/a:/b.mp3"},
        {"/a\\", "b.mp3", "/a\\/b.mp3"},
#endif
        {"", "a.mp3", "a.mp3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pathInFolder(c.folder, c.name), c.path) << c.folder;
}

// The main window's file among a batch's, whichever separator each holds.
TEST(PathParts, SamePathOnEachSystem)
{
    const struct { const char* a; const char* b; bool same; } cases[] = {
#ifdef _WIN32
        {"C:/Musique/a.mp3", "C:\\Musique\\a.mp3", true},
        {"C:\\MUSIQUE\\A.mp3", "c:\\musique\\a.MP3", true},
        {"C:\\Musique\\a.mp3", "C:\\Musique\\b.mp3", false},
        {"C:\\Musique\\a.mp3", "C:\\Musique\\a.mp3.bak", false},
#else
        {"/home/moi/a.mp3", "/home/moi/a.mp3", true},
        {"/home/moi/A.mp3", "/home/moi/a.mp3", false},
        {"/home/moi\\a.mp3", "/home/moi/a.mp3", false},
#endif
    };
    for (const auto& c : cases) {
        EXPECT_EQ(samePath(c.a, c.b), c.same) << c.a << " " << c.b;
        EXPECT_EQ(foldedPath(c.a) == foldedPath(c.b), c.same) << c.a << " " << c.b;
    }
}

// Two new names that a file system ignoring case takes for one, letters
// beyond ASCII too, where Windows' are.
TEST(PathParts, FoldedPathOnEachSystem)
{
    const struct { const char* a; const char* b; bool same; } cases[] = {
#ifdef _WIN32
        {"C:\\Musique\\\xC3\xA9t\xC3\xA9.mp3", "c:/musique/\xC3\x89T\xC3\x89.MP3", true},
        {"C:\\\xD0\xB4.mp3", "C:\\\xD0\x94.mp3", true}, // Cyrillic д and Д
        {"C:\\\xC3\xA9.mp3", "C:\\e.mp3", false},
        // Bytes that are no UTF-8 fold as ASCII alone.
        {"C:\\a\xFF.mp3", "C:\\A\xFF.mp3", true},
        {"C:\\\xE9.mp3", "C:\\\xC9.mp3", false},
#else
        {"/home/moi/\xC3\xA9.mp3", "/home/moi/\xC3\x89.mp3", false},
        {"/home/moi/\xC3\xA9.mp3", "/home/moi/\xC3\xA9.mp3", true},
#endif
    };
    for (const auto& c : cases)
        EXPECT_EQ(foldedPath(c.a) == foldedPath(c.b), c.same) << c.a << " " << c.b;
}

} // namespace
