// SPDX-License-Identifier: GPL-3.0-or-later
// The ID3v2 write where the kernel's help is needed: a disk that fills, a
// folder that cannot be written, other names of the file, its permissions
// and owner.
#include "file_size_limit.h"
#include "id3v2_bytes.h"
#include "id3v2_writing.h"
#include "rewritten_tag.h"
#include "io_error.h"
#include "test_files.h"
#include "unprivileged_child.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class Id3v2WritingPosix : public testing::Test {
protected:
    Id3v2WritingPosix()
    {
        oldTag = id3v2TagOf(3, id3v2Frame(3, "TIT2", latin1Text("Title")) + id3v2Frame(3, "TPE1", latin1Text("Artist")) +
                                   std::string(100, '\0'));
        writeFile(mp3, oldTag + audio);
    }

    std::string newTag(const std::string& artist) const { return rewrittenTag(oldTag, Id3v2Text::Artist, artist); }

    TempDir dir;
    const std::string mp3 = dir.file("song.mp3");
    const std::string audio = std::string(4000, '\x55');
    std::string oldTag;
};

int errorOf(const std::function<void()>& write)
{
    try {
        write();
    } catch (const IoError& e) {
        return e.code();
    }
    return 0;
}

// The disk fills partway: in place the bytes already written go back, and
// the new file goes away with the old one untouched.
TEST_F(Id3v2WritingPosix, AFullDiskLeavesTheFileAsItWas)
{
    const std::string fits = newTag("A longer artist");
    const std::string grows = newTag(std::string(300, 'g'));
    // In place the write starts at the artist's frame: the limit cuts it.
    const std::size_t artistAt = oldTag.find("TPE1");
    const struct { const char* name; std::string tag; std::size_t limit; } cases[] = {
        {"in place", fits, artistAt + 14},
        {"new file", grows, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int code = 0;
        {
            FileSizeLimit limit(c.limit);
            code = errorOf([&] { writeId3v2Tag(mp3, oldTag, c.tag); });
        }
        EXPECT_NE(code, 0);
        EXPECT_EQ(readFile(mp3), oldTag + audio);
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"song.mp3"});
    }
}

// A folder that this user may not write: the file could be written in
// place, but a new file cannot be made beside it.
TEST_F(Id3v2WritingPosix, AReadOnlyFolderRefusesTheNewFile)
{
    fs::permissions(mp3, fs::perms::all);
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string grows = newTag(std::string(300, 'g'));
    EXPECT_TRUE(asUnprivilegedUser([&] { return errorOf([&] { writeId3v2Tag(mp3, oldTag, grows); }) != 0; }));
    EXPECT_EQ(readFile(mp3), oldTag + audio);
    const std::string fits = newTag("Fits");
    EXPECT_TRUE(asUnprivilegedUser([&] { return errorOf([&] { writeId3v2Tag(mp3, oldTag, fits); }) == 0; }));
    EXPECT_EQ(readFile(mp3), fits + audio);
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"song.mp3"});
}

// A file made read-only, in a folder this user may write: neither written
// in place nor replaced by a new file.
TEST_F(Id3v2WritingPosix, AReadOnlyFileIsNotReplaced)
{
    fs::permissions(dir.path(), fs::perms::all);
    fs::permissions(mp3, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    for (const std::string& tag : {newTag("Fits"), newTag(std::string(300, 'g'))}) {
        EXPECT_TRUE(asUnprivilegedUser(
            [&] { return errorOf([&] { writeId3v2Tag(mp3, oldTag, tag); }) == io_code::AccessDenied; }));
        EXPECT_EQ(readFile(mp3), oldTag + audio);
    }
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"song.mp3"});
}

// A hard link or a symbolic link: written through in place, which keeps
// every name on the same file, or refused.
TEST_F(Id3v2WritingPosix, AFileOfSeveralNamesIsWrittenThroughOrRefused)
{
    const std::string hard = dir.file("hard.mp3");
    ASSERT_EQ(::link(mp3.c_str(), hard.c_str()), 0);
    const std::string symbolic = dir.file("symbolic.mp3");
    ASSERT_EQ(::symlink("song.mp3", symbolic.c_str()), 0);
    for (const std::string& name : {hard, symbolic}) {
        SCOPED_TRACE(name);
        writeFile(mp3, oldTag + audio);
        EXPECT_EQ(writeId3v2Tag(name, oldTag, newTag(std::string(300, 'g'))), Id3v2WriteOutcome::OtherNames);
        EXPECT_EQ(readFile(mp3), oldTag + audio);
        const std::string fits = newTag("Fits");
        EXPECT_EQ(writeId3v2Tag(name, oldTag, fits), Id3v2WriteOutcome::InPlace);
        EXPECT_EQ(readFile(mp3), fits + audio);
        EXPECT_EQ(readFile(hard), fits + audio);
    }
    EXPECT_TRUE(fs::is_symlink(symbolic));
}

// The new file has the old one's permissions, and as root its owner and group.
TEST_F(Id3v2WritingPosix, ANewFileKeepsPermissionsOwnerAndGroup)
{
    ASSERT_EQ(::chmod(mp3.c_str(), 0640), 0);
    const bool root = ::geteuid() == 0;
    constexpr uid_t kNobody = 65534;
    if (root) {
        ASSERT_EQ(::chown(mp3.c_str(), kNobody, kNobody), 0);
    }
    struct stat before {};
    ASSERT_EQ(::stat(mp3.c_str(), &before), 0);
    ASSERT_EQ(writeId3v2Tag(mp3, oldTag, newTag(std::string(300, 'g'))), Id3v2WriteOutcome::NewFile);
    struct stat after {};
    ASSERT_EQ(::stat(mp3.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
}

} // namespace
