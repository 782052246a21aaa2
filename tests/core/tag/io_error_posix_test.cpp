// SPDX-License-Identifier: GPL-3.0-or-later
// How a failed call's errno becomes the code the window explains: a Windows
// code only where the meaning is the same, else the errno itself, kept apart;
// and a real read-only mount.
#include "tag_io_fixture.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace {

struct ErrnoCase {
    const char* name;
    int err;
    int code;
};

class ErrnoCode : public ::testing::TestWithParam<ErrnoCase> {};

TEST_P(ErrnoCode, MeansWhatTheErrnoMeans)
{
    const ErrnoCase& c = GetParam();
    EXPECT_EQ(io_code::codeOfErrno(c.err), c.code) << c.name;
}

// A read-only mount is not the file's permissions: the user must hear of the
// medium, not of rights.
INSTANTIATE_TEST_SUITE_P(
    Errnos, ErrnoCode,
    ::testing::Values(ErrnoCase{"ENOENT", ENOENT, io_code::FileNotFound},
                      ErrnoCase{"EACCES", EACCES, io_code::AccessDenied},
                      ErrnoCase{"EPERM", EPERM, io_code::AccessDenied},
                      ErrnoCase{"ENOSPC", ENOSPC, io_code::DiskFullRefused},
                      ErrnoCase{"EROFS", EROFS, io_code::fromErrno(EROFS)},
                      ErrnoCase{"EIO", EIO, io_code::fromErrno(EIO)},
                      ErrnoCase{"ENOTCONN", ENOTCONN, io_code::fromErrno(ENOTCONN)},
                      ErrnoCase{"ESTALE", ESTALE, io_code::fromErrno(ESTALE)}),
    [](const ::testing::TestParamInfo<ErrnoCase>& row) { return std::string(row.param.name); });

TEST(ErrnoCode, GivesItsErrnoBackAndNoOtherCodeDoes)
{
    EXPECT_EQ(io_code::errnoOf(io_code::codeOfErrno(EIO)), EIO);
    EXPECT_EQ(io_code::errnoOf(io_code::AccessDenied), std::nullopt);
    EXPECT_EQ(io_code::errnoOf(io_code::NotARegularFile), std::nullopt);
    EXPECT_EQ(io_code::errnoOf(io_code::DeviceIoError), std::nullopt);
}

constexpr int kNoNamespace = 77;

bool writeProcFile(const char* path, const std::string& text)
{
    std::ofstream file(path);
    file << text;
    file.close();
    return !file.fail();
}

// Mounting needs a user and mount namespace of the child's own, which some
// systems refuse: the test is then skipped.
TEST_F(TagIo, FileOnAReadOnlyMountIsReadAndItsWriteSaysSo)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const std::string uid = std::to_string(::geteuid());
        const std::string gid = std::to_string(::getegid());
        const std::string folder = dir.path().string();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !writeProcFile("/proc/self/setgroups", "deny") ||
            !writeProcFile("/proc/self/uid_map", "0 " + uid + " 1") ||
            !writeProcFile("/proc/self/gid_map", "0 " + gid + " 1") ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tagueur", folder.c_str(), "tmpfs", 0, nullptr) != 0)
            ::_exit(kNoNamespace);
        writeFile(mp3, kAudio + tagBytes("Song"));
        if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            ::_exit(kNoNamespace);
        const bool read = readTag(mp3).texts[TagField::Title] == "Song";
        const bool refused = errorCodeOf([&] { writeTag(mp3, textsWith("x")); }) == io_code::fromErrno(EROFS);
        ::_exit(read && refused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kNoNamespace)
        GTEST_SKIP() << "no user and mount namespace for a read-only mount";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
