// SPDX-License-Identifier: GPL-3.0-or-later
// Faults that need the kernel's help: permissions that root would bypass and
// a disk that fills.
#include "file_size_limit.h"
#include "tag_io_fixture.h"
#include "unprivileged_child.h"

namespace {

TEST_F(TagIo, ReadOnlyFileIsReadButNotWritten)
{
    writeFile(mp3, kAudio + tagBytes("Song"));
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    std::filesystem::permissions(mp3, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                          std::filesystem::perms::others_read);
    EXPECT_TRUE(asUnprivilegedUser([&] { return readTag(mp3)[TagField::Title] == "Song"; }));
    EXPECT_TRUE(asUnprivilegedUser(
        [&] { return errorCodeOf([&] { writeTag(mp3, textsWith("x")); }) == io_code::AccessDenied; }));
    EXPECT_EQ(readFile(mp3), kAudio + tagBytes("Song"));
}

TEST_F(TagIo, AFailedAppendLeavesNoPartOfATag)
{
    const struct { rlim_t room; int code; } cases[] = {{0, io_code::DiskFullRefused}, {50, io_code::DiskFull}};
    for (const auto& c : cases) {
        writeFile(mp3, kAudio);
        int code = 0;
        {
            FileSizeLimit limit(kAudio.size() + c.room);
            code = errorCodeOf([&] { writeTag(mp3, textsWith("x")); });
        }
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(readFile(mp3), kAudio);
    }
    EXPECT_EQ(ioErrorMessage(io_code::DiskFull), "Disque plein");
    EXPECT_EQ(ioErrorMessage(io_code::DiskFullRefused), "Erreur E/S 112");
}

} // namespace
