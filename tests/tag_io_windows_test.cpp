// The Windows file layer reports Windows' own codes.
#include "tag_io_fixture.h"

namespace {

TEST_F(TagIo, ReadOnlyFileCanNeitherBeReadNorWritten)
{
    WriteFile(mp3, kAudio + TagBytes("Song"));
    std::filesystem::permissions(mp3, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                          std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    if (std::ofstream(mp3, std::ios::binary | std::ios::app))
        GTEST_SKIP() << "the read-only attribute is not enforced here (Wine running as root)";
    FakeFields f;
    EXPECT_EQ(ErrorCodeOf([&] { LitTag(mp3, f); }), 5);
    EXPECT_TRUE(f.allEmpty());
    EXPECT_EQ(ErrorCodeOf([&] { EcritTag(mp3, FieldsWith("x")); }), 5);
    std::filesystem::permissions(mp3, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_EQ(ReadFile(mp3), kAudio + TagBytes("Song"));
}

} // namespace
