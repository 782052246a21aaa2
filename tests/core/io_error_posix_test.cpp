// SPDX-License-Identifier: GPL-3.0-or-later
// How a failed call's errno becomes the code the window explains: a Windows
// code only where the meaning is the same, else the errno itself, kept apart.
#include "io_error.h"

#include <gtest/gtest.h>

#include <cerrno>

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

} // namespace
