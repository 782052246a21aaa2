// SPDX-License-Identifier: GPL-3.0-or-later
// The MP3 files of a folder: which names count, and the folder's time that
// tells when to list it again.
#include "file_times.h"
#include "folder_listing.h"
#include "io_error.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

std::vector<std::string> sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FolderListing, OnlyRegularFilesEndingInMp3InAnyCase)
{
    TempDir dir;
    for (const char* name : {"a.mp3", "B.MP3", "c.Mp3", "d.mp3.txt", "e.mp4", ".mp3", "f.wav"})
        writeFile(dir.file(name), "x");
    std::filesystem::create_directory(dir.path() / "folder.mp3");
    const FolderListing listing = listMp3Files(dir.file(""));
    EXPECT_EQ(sorted(listing.names), (std::vector<std::string>{"B.MP3", "a.mp3", "c.Mp3"}));
}

TEST(FolderListing, TheFolderTimeMovesWhenAFileComes)
{
    TempDir dir;
    const std::string folder = dir.file("");
    setModificationTimeOf(folder, pastTime());
    const FolderListing before = listMp3Files(folder);
    EXPECT_EQ(before.modified, pastTime());
    EXPECT_EQ(folderModificationTime(folder), pastTime());
    writeFile(dir.file("new.mp3"), "x");
    EXPECT_NE(folderModificationTime(folder), pastTime());
    EXPECT_EQ(listMp3Files(folder).names, std::vector<std::string>{"new.mp3"});
}

TEST(FolderListing, SubfoldersWithoutLinksToFolders)
{
    TempDir dir;
    for (const char* name : {"one", "two.mp3", "caf\xC3\xA9"})
        std::filesystem::create_directory(pathOf(dir.file(name)));
    writeFile(dir.file("three.mp3"), "x");
#ifndef _WIN32
    // A link back up the tree would loop a walk down it.
    std::filesystem::create_directory_symlink(dir.path(), dir.path() / "up");
#endif
    EXPECT_EQ(sorted(listSubfolders(dir.file(""))), (std::vector<std::string>{"caf\xC3\xA9", "one", "two.mp3"}));
    EXPECT_THROW(listSubfolders(dir.file("none")), IoError);
}

TEST(FolderListing, AMissingFolderIsAnIoError)
{
    TempDir dir;
    EXPECT_THROW(listMp3Files(dir.file("none")), IoError);
    EXPECT_THROW(folderModificationTime(dir.file("none")), IoError);
}

#ifndef _WIN32
// Names are the system's bytes, UTF-8 or not; a link counts as what it names.
TEST(FolderListing, NamesKeepTheirBytesAndLinksCountAsTheirTargets)
{
    TempDir dir;
    writeFile(dir.file("caf\xE9.mp3"), "x");
    writeFile(dir.file("target.bin"), "x");
    std::filesystem::create_symlink(dir.path() / "target.bin", dir.path() / "link.mp3");
    std::filesystem::create_symlink(dir.path() / "none", dir.path() / "dangling.mp3");
    std::filesystem::create_directory(dir.path() / "sub");
    std::filesystem::create_directory_symlink(dir.path() / "sub", dir.path() / "folderlink.mp3");
    EXPECT_EQ(sorted(listMp3Files(dir.file("")).names), (std::vector<std::string>{"caf\xE9.mp3", "link.mp3"}));
}
#endif

} // namespace
