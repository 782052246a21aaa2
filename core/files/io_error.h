// SPDX-License-Identifier: GPL-3.0-or-later
// The I/O error of the file layer: a Windows error code on every system. The
// window says what it means to the user.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace io_code {
constexpr int FileNotFound = 2;
constexpr int PathNotFound = 3;
constexpr int TooManyOpenFiles = 4;
constexpr int AccessDenied = 5;
constexpr int WriteProtected = 19;
constexpr int NotReady = 21; // no medium in the drive, or a removed one
constexpr int DataError = 23;
constexpr int WriteFault = 29;
constexpr int ReadFault = 30;
constexpr int DeviceFailure = 31;
constexpr int SharingViolation = 32;
constexpr int LockViolation = 33;
constexpr int NetworkPathNotFound = 53;
constexpr int NetworkError = 59;
constexpr int NetworkNameDeleted = 64;
constexpr int ReadPastEnd = 100;  // the file layer's own: a short read
constexpr int DiskFull = 101;     // the file layer's own: a short write
constexpr int FileNotOpen = 103;  // the file layer's own
constexpr int InvalidNumericInput = 106;
constexpr int DiskFullRefused = 112;
constexpr int NegativeSeek = 131;
constexpr int DeviceIoError = 1117;
// The file layer's own: a pipe, a socket, a device or a folder, which the
// program never waits on.
constexpr int NotARegularFile = 0x20010000;

// The file layer's own, on POSIX: an errno that Windows has no code for, on
// bit 29, which marks an application's own code on Windows, so that it never
// reads as a Windows error of another meaning.
constexpr int fromErrno(int err) { return 0x20000000 | err; }
// The errno of a code made by fromErrno.
constexpr std::optional<int> errnoOf(int code)
{
    if ((code & ~0xFFFF) != fromErrno(0))
        return std::nullopt;
    return code & 0xFFFF;
}

#ifndef _WIN32
// The code of a failed call's errno: the Windows code of the same meaning, or
// fromErrno(err).
int codeOfErrno(int err);
#endif
} // namespace io_code

class IoError : public std::runtime_error {
public:
    explicit IoError(int code);
    int code() const { return code_; }

private:
    int code_;
};
