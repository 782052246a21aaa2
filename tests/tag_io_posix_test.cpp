// Faults that need the kernel's help: permissions that root would bypass and
// a disk that fills.
#include "file_size_limit.h"
#include "tag_io_fixture.h"

#include <unistd.h>

namespace {

// Root ignores permission bits, so the check runs in a child that has given
// them up.
void DropRootInChild()
{
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
        ::_exit(99);
}

TEST_F(TagIo, ReadOnlyFileCanNeitherBeReadNorWritten)
{
    WriteFile(mp3, kAudio + TagBytes("Song"));
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    std::filesystem::permissions(mp3, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                          std::filesystem::perms::others_read);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            DropRootInChild();
            FakeFields f;
            const int code = ErrorCodeOf([&] { LitTag(mp3, f); });
            ::_exit(code == 5 && f.allEmpty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            DropRootInChild();
            ::_exit(ErrorCodeOf([&] { EcritTag(mp3, FieldsWith("x")); }) == 5 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadFile(mp3), kAudio + TagBytes("Song"));
}

TEST_F(TagIo, AFailedAppendLeavesNoPartOfATag)
{
    const struct { rlim_t room; int code; } cases[] = {{0, 112}, {50, 101}};
    for (const auto& c : cases) {
        WriteFile(mp3, kAudio);
        int code = 0;
        {
            FileSizeLimit limit(kAudio.size() + c.room);
            code = ErrorCodeOf([&] { EcritTag(mp3, FieldsWith("x")); });
        }
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(ReadFile(mp3), kAudio);
    }
    EXPECT_EQ(IoErrorMessage(101), "Disque plein");
    EXPECT_EQ(IoErrorMessage(112), "Erreur E/S 112");
}

} // namespace
