// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows file layer reports Windows' own codes.
#include "tag_io_fixture.h"

#include <fstream>

namespace {

TEST_F(TagIo, ReadOnlyFileIsReadButNotWritten)
{
    writeFile(mp3, kAudio + tagBytes("Song"));
    std::filesystem::permissions(mp3, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                          std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    if (std::ofstream(mp3, std::ios::binary | std::ios::app))
        GTEST_SKIP() << "the read-only attribute is not enforced here (Wine running as root)";
    EXPECT_EQ(readTag(mp3).texts[TagField::Title], "Song");
    EXPECT_EQ(errorCodeOf([&] { writeTag(mp3, textsWith("x")); }), io_code::AccessDenied);
    EXPECT_EQ(errorCodeOf([&] { removeTag(mp3); }), io_code::AccessDenied);
    std::filesystem::permissions(mp3, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_EQ(readFile(mp3), kAudio + tagBytes("Song"));
}

} // namespace
